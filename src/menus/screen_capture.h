#pragma once
// A development tool for the race scenes: "k" takes one picture of the main camera's view at
// captureWidth x captureHeight, "v" held takes one every frame, and Escape quits the game.
// Pictures are drawn off screen and encoded on the main thread, then written by a thread of
// their own to "<data directory>/screenshots/screen_<W>x<H>_<N>.<ext>". setRandomTarget points
// the chase camera at one of the race's cars.
// Escape means pause in a race, so only a development build's race scenes carry this tool
// (addScreenCaptureIfDevelopment).
#include <functional>
#include <memory>
#include <string>

#include "menus/capture_formats.h"
#include "menus/capture_writer.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

class CarManager;
class GameObject;
class MenuRenderer;
class Picture;
class RenderTexture;
class Scene;

class ScreenCapture : public Component {
 public:
  using Format = CaptureFormat;

  // Set in the scene builder.
  int captureWidth = 1920;   // pixels
  int captureHeight = 1080;  // pixels
  GameObject* hideObject = nullptr;  // hidden while a picture is taken; may be absent
  // Keep the off-screen target and the picture buffer between captures.
  bool optimizeForManyScreenshots = true;
  Format format = Format::PPM;
  // Output folder; the data directory's "screenshots" when left empty.
  std::string folder;
  MenuRenderer* menuRenderer = nullptr;  // looked up in the scene when left empty

  // Draws the view into target and copies rect of it into picture; false when there is nothing
  // to draw. Empty: the scene's main camera through the GL renderer. Tests put their own.
  using PictureSource =
      std::function<bool(const std::shared_ptr<RenderTexture>& target, const Rect& rect, Picture& picture)>;
  PictureSource pictureSource;

  ScreenCapture();
  ~ScreenCapture() override;

  // The next file name for a picture of this size in the current format; the folder is made
  // and counted on the first call only.
  std::string uniqueFilename(int width, int height);
  // One capture on the next frame.
  void CaptureScreenshot();
  // The chase camera follows one of the race's cars, drawn at random.
  void setRandomTarget();
  void ChangeTarget() { setRandomTarget(); }

  // Blocks until every file started so far is written.
  void waitForWrites() { writers.joinAll(); }

  void awake() override;
  void lateUpdate() override;
  void onDestroy() override;

 private:
  static bool hasGraphics();
  void capture();
  bool drawMainCamera(const std::shared_ptr<RenderTexture>& target, const Rect& source, Picture& picture);

  Rect rect;
  std::shared_ptr<RenderTexture> renderTexture;
  std::unique_ptr<Picture> screenShot;
  int counter = 0;
  bool folderCounted = false;
  bool captureScreenshot = false;
  bool captureVideo = false;
  CarManager* carManager = nullptr;
  bool toldNoRenderer = false;
  bool toldNoCamera = false;
  CaptureWriters writers;
};

// In a development build (--dev) adds the tool to a race scene, on an object of its own, and
// returns it; otherwise adds nothing and returns nullptr.
ScreenCapture* addScreenCaptureIfDevelopment(Scene& scene);
