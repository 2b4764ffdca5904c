/*
 * Keeps a list of living cameras and turns their settings into the matrices and coordinates used
 * for drawing. Constructors and destructors maintain the list, while the lookups filter it by
 * scene and active state, so disabled cameras stay registered. Projection and point conversion
 * share the same clamped clip planes, field of view and aspect.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/image_effects.h"
#include "platform/render/quality_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace {
// Every camera that exists, in creation order. Main thread only.
std::vector<Camera*>& liveCameras() {
  // The list holds plain pointers, so the destructor must remove a camera before its memory goes.
  static std::vector<Camera*> cameras;
  return cameras;
}

bool drawsIn(const Camera& c, const Scene& scene) {
  return &c.gameObject().scene() == &scene && c.enabled() && c.gameObject().activeInHierarchy();
}
}  // namespace

Camera::Camera() { liveCameras().push_back(this); }

Camera::~Camera() {
  auto& cameras = liveCameras();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

std::vector<Camera*> Camera::allCameras(const Scene& scene) {
  std::vector<Camera*> all;
  for (Camera* c : liveCameras())
    if (drawsIn(*c, scene)) all.push_back(c);
  std::stable_sort(all.begin(), all.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return all;
}

Camera* Camera::main(const Scene& scene) {
  Camera* first = nullptr;
  for (Camera* c : liveCameras()) {
    if (!drawsIn(*c, scene)) continue;
    if (c->isMain) return c;
    if (!first) first = c;
  }
  return first;
}

Camera* Camera::main() { return main(Engine::instance().scene()); }

void Camera::render() {
  if (Renderer* r = Renderer::active(); r && r->hasGraphics()) r->renderCamera(*this);
}

float Camera::effectiveFarClip() const {
  float nearPlane = std::max(nearClipPlane, 0.01f);
  // The far plane stays beyond the near one, because projectionMatrix divides by their difference.
  // Near 0.3, far 1000 and a draw distance of 400 give 400.
  return std::max(std::min(farClipPlane, QualitySettings::current().drawDistance), nearPlane + 0.01f);
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

float Camera::aspect() const {
  // The floors keep an empty viewport from giving a zero width or height share. Half the width of
  // a 1920 by 1080 screen gives 960 / 1080, about 0.89.
  float w = pixelWidth() * std::max(viewport.width, 1e-3f);
  float h = pixelHeight() * std::max(viewport.height, 1e-3f);
  return w / h;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // Unit scale keeps the object's own scale from stretching the view.
  return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix(float aspectRatio) const {
  float n = std::max(nearClipPlane, 0.01f), f = effectiveFarClip();
  float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
  float cot = 1.0f / std::tan(fov * 0.5f * Mathf::Deg2Rad);
  Matrix4x4 p;
  p.at(0, 0) = cot / std::max(aspectRatio, 1e-3f);
  p.at(1, 1) = cot;
  // View space looks along +z (left-handed); near maps to -1, far to +1.
  p.at(2, 2) = (f + n) / (f - n);
  p.at(2, 3) = -2.0f * f * n / (f - n);
  p.at(3, 2) = 1.0f;
  p.at(3, 3) = 0.0f;
  return p;
}

Vector3 Camera::worldToViewportPoint(const Vector3& world) const {
  Vector3 view = worldToCameraMatrix().multiplyPoint(world);
  Matrix4x4 p = projectionMatrix();
  float cx = p.at(0, 0) * view.x, cy = p.at(1, 1) * view.y, w = view.z;
  // Avoids dividing by zero in the camera's own plane. Behind the camera w is negative and mirrors
  // x and y, so callers must check z before using them.
  if (std::fabs(w) < 1e-6f) w = 1e-6f;
  return {(cx / w + 1.0f) * 0.5f, (1.0f - cy / w) * 0.5f, view.z};
}

Vector3 Camera::worldToScreenPoint(const Vector3& world) const {
  Vector3 v = worldToViewportPoint(world);
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  // A viewport starting at 0.5 with width 0.5 puts its middle at 0.75 of the picture's width,
  // pixel 750 of 1000.
  return {(viewport.x + v.x * viewport.width) * w, (viewport.y + v.y * viewport.height) * h, v.z};
}

bool ImageEffect::isApplied() const { return isActiveAndEnabled() && QualitySettings::current().imageEffects; }
