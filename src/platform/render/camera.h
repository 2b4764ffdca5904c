#pragma once
// A view into the scene. The renderer draws every enabled camera of the scene in depth order;
// a camera with a target texture draws into it, the others to the screen. The image effects
// (GlowEffect, MotionBlurEffect) on the camera's object apply to its picture.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/render_texture.h"

class Scene;

class Camera : public Component {
 public:
  enum class ClearFlags {
    Sky,         // the scene's sky gradient
    SolidColor,  // backgroundColor
    DepthOnly,   // keep the colour of the cameras drawn before, clear depth
    Nothing,
  };

  Camera();
  ~Camera() override;

  // The scene's main camera: the first enabled camera (on an active object) marked isMain,
  // else the first enabled camera; nullptr when none. Camera::main() asks the current scene.
  // Cameras keep a list of themselves, so asking every frame costs nothing like a search of
  // the scene's objects.
  static Camera* main();
  static Camera* main(const Scene& scene);
  // Enabled cameras on active objects, sorted by depth (stable, so equal depths keep
  // creation order).
  static std::vector<Camera*> allCameras(const Scene& scene);

  bool isMain = false;
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Higher depth draws later (on top).
  float depth = 0.0f;
  ClearFlags clearFlags = ClearFlags::Sky;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  // Bit n draws objects on layer n.
  unsigned cullingMask = 0xffffffffu;
  // The part of the screen (or target) drawn to, in 0..1 from the top-left.
  Rect viewport{0, 0, 1, 1};

  // Draw into this target instead of the screen; nullptr = the screen.
  std::shared_ptr<RenderTexture> targetTexture;

  // Draws this camera now, into its target or the screen (used to take a picture outside
  // the frame's render). Does nothing without a GL renderer.
  void render();

  // Far distance after the quality level's draw distance is applied (world units).
  float effectiveFarClip() const;
  // Width / height of the picture this camera draws (target, or Screen size, times viewport).
  float aspect() const;
  Matrix4x4 worldToCameraMatrix() const;
  // Left-handed perspective to GL clip space, using effectiveFarClip; the first form uses
  // aspect().
  Matrix4x4 projectionMatrix() const { return projectionMatrix(aspect()); }
  Matrix4x4 projectionMatrix(float aspectRatio) const;
  // World point to screen pixels: x from the left, y from the top, z = distance along the
  // view direction (negative behind the camera).
  Vector3 worldToScreenPoint(const Vector3& world) const;
  // World point to 0..1 of the view from the top-left; z as above.
  Vector3 worldToViewportPoint(const Vector3& world) const;

  // Pixel size of the picture this camera draws: the target's, else the screen's.
  int pixelWidth() const;
  int pixelHeight() const;
};
