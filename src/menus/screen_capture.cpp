/*
 * Takes pictures of the race on request and hands them to writer threads. Requests from messages
 * or keys are only noted as flags; lateUpdate acts on them once a frame, and capture then draws,
 * names, encodes and queues the picture in that order. The render target and picture buffer are
 * made on the first capture and may be kept for the next. Files still being written are waited for
 * when the component is destroyed or the game is quitting.
 */
#include "menus/screen_capture.h"

#include <filesystem>

#include "hud/menu_renderer.h"
#include "menus/capture_naming.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "race/car_manager.h"
#include "race/game.h"

ScreenCapture::ScreenCapture() = default;
// The writers join first (members go in reverse order), then the buffers go.
ScreenCapture::~ScreenCapture() = default;

void ScreenCapture::awake() {
  handle("CaptureScreenshot", [this] { CaptureScreenshot(); });
  handle("setRandomTarget", [this] { setRandomTarget(); });
  handle("ChangeTarget", [this] { setRandomTarget(); });
}

void ScreenCapture::onDestroy() { writers.joinAll(); }

std::string ScreenCapture::uniqueFilename(int width, int height) {
  const std::string_view extension = captureExtension(format);
  if (!folderCounted) {
    folderCounted = true;
    if (folder.empty()) {
      folder = Device::dataDirectory();
      if (Device::isEditor()) {
        std::error_code ec;
        folder = std::filesystem::absolute(folder + "/..", ec).lexically_normal().string();
      }
      folder += "/screenshots";
    }
    if (!Device::createDirectories(folder)) Debug::log("cannot create the screenshot folder " + folder);
    counter = CaptureNaming::countMatching(folder, width, height, extension);
  }
  // The count is only where the search for a free number starts. Stepping past the number handed
  // out matters because its file may still be waiting for its writer, and so not be in the folder
  // yet.
  counter = CaptureNaming::firstFreeNumber(folder, width, height, counter, extension);
  return CaptureNaming::fileName(folder, width, height, counter++, extension);
}

void ScreenCapture::CaptureScreenshot() { captureScreenshot = true; }

void ScreenCapture::lateUpdate() {
  if (Input::getKeyDown(KeyCode::Escape)) Device::quit();
  captureScreenshot = captureScreenshot || Input::getKeyDown(KeyCode::K);
  captureVideo = Input::getKey(KeyCode::V);
  if (captureScreenshot || captureVideo) {
    // Cleared even when no picture can be taken, so a request is not carried over to later frames.
    captureScreenshot = false;
    if (pictureSource || hasGraphics()) {
      capture();
    } else if (!toldNoRenderer) {
      Debug::log("screen capture needs the GL renderer: no pictures in this run");
      toldNoRenderer = true;
    }
  }
  // The game ends after this frame: the files started so far are finished first.
  if (Device::quitRequested()) writers.joinAll();
}

bool ScreenCapture::hasGraphics() {
  Renderer* renderer = Renderer::active();
  return renderer && renderer->hasGraphics();
}

void ScreenCapture::capture() {
  // An object hidden before stays hidden afterwards.
  const bool hiddenObjectWasActive = hideObject && hideObject->activeSelf();
  if (hiddenObjectWasActive) hideObject->setActive(false);

  // The target and the buffer are made and dropped together, so one test covers both. While they
  // are kept, new values in captureWidth or captureHeight have no effect.
  if (!renderTexture) {
    renderTexture = std::make_shared<RenderTexture>(captureWidth, captureHeight, 24);
    // The target's size, which is at least 1 x 1 whatever the fields say.
    rect = Rect(0, 0, static_cast<float>(renderTexture->width()), static_cast<float>(renderTexture->height()));
    screenShot = std::make_unique<Picture>(renderTexture->width(), renderTexture->height());
  }

  const bool drawn = pictureSource ? pictureSource(renderTexture, rect, *screenShot)
                                   : drawMainCamera(renderTexture, rect, *screenShot);
  if (drawn) {
    WriteJob job;
    // The name uses the target's real size, not the fields. It is taken before encoding, so a
    // failed encode still uses up a number.
    job.filename = uniqueFilename(static_cast<int>(rect.width), static_cast<int>(rect.height));
    EncodedPicture encoded = encodePicture(format, *screenShot);
    if (encoded.data.empty()) {
      Debug::log("cannot encode the screenshot " + job.filename);
    } else {
      job.fileHeader = std::move(encoded.header);
      job.fileData = std::move(encoded.data);
      writers.start(std::move(job));
    }
  }

  // Reached whether or not a picture was drawn or encoded, so a failure does not leave the object
  // hidden.
  if (hiddenObjectWasActive) hideObject->setActive(true);
  if (!optimizeForManyScreenshots) {
    renderTexture.reset();
    screenShot.reset();
  }
}

bool ScreenCapture::drawMainCamera(const std::shared_ptr<RenderTexture>& target, const Rect& source,
                                   Picture& picture) {
  Camera* camera = Camera::main(gameObject().scene());
  if (!camera) {
    if (!toldNoCamera) Debug::log("screen capture: no main camera to take pictures with");
    toldNoCamera = true;
    return false;
  }
  // The camera's target and the active target are both put back below; otherwise later frames
  // would still be drawn into the off-screen picture.
  std::shared_ptr<RenderTexture> previousTarget = camera->targetTexture;
  RenderTexture* previousActive = RenderTexture::active();
  camera->targetTexture = target;
  camera->render();
  // readPixels is not told which target to read, so the active one is set first.
  RenderTexture::setActive(target.get());
  picture.readPixels(source, 0, 0);
  camera->targetTexture = std::move(previousTarget);
  RenderTexture::setActive(previousActive);
  return true;
}

void ScreenCapture::setRandomTarget() {
  Scene& scene = gameObject().scene();
  if (!menuRenderer) menuRenderer = scene.findComponent<MenuRenderer>(true);
  Game* game = menuRenderer ? menuRenderer->game : nullptr;
  if (!game) game = Game::find();
  // Looked up afresh on each call, so the cars come from the game that is found now.
  carManager = game ? game->carManager.get() : nullptr;
  if (!carManager || carManager->carList.empty()) {
    Debug::log("screen capture: no cars to follow");
    return;
  }
  // The index is used unchecked, so the range must leave out its upper bound: with 4 cars it may
  // give 0 to 3.
  const int index = Random::range(0, static_cast<int>(carManager->carList.size()));
  GameObject* car = carManager->carList[static_cast<size_t>(index)];
  Camera* camera = Camera::main(scene);
  if (!car || !camera) return;
  camera->gameObject().sendMessage("setTarget", &car->transform());
}

ScreenCapture* addScreenCaptureIfDevelopment(Scene& scene) {
  if (!Device::isDevelopmentBuild()) return nullptr;
  ScreenCapture& tool = scene.createObject("ScreenCapture").addComponent<ScreenCapture>();
  tool.menuRenderer = scene.findComponent<MenuRenderer>(true);
  return &tool;
}
