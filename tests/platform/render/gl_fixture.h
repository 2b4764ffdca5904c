#pragma once
// The test program's GL context (support/gl_context.h), and a fresh engine scene plus
// renderer per test.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/frame.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "support/gl_context.h"

class GlSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!GlContext::ready()) GTEST_FAIL() << "no GL 3.3 context: " << SDL_GetError();
    Engine::instance().resetAll();
    QualitySettings::setAntiAliasing(0);
    Engine::instance().loadSceneNow("RenderTest", nullptr);
    renderer_ = std::make_unique<Renderer>(Renderer::Backend::OpenGL);
  }
  void TearDown() override {
    // Scene first, so meshes and textures free their GL objects while the renderer lives.
    Engine::instance().resetAll();
    renderer_.reset();
  }
  Scene& scene() { return Engine::instance().scene(); }
  Renderer& renderer() { return *renderer_; }

  // A camera at position looking at target, drawing into a fresh target of w x h.
  Camera& makeCamera(const Vector3& position, const Vector3& target, int w = 160, int h = 120) {
    GameObject& o = scene().createObject("Camera");
    o.transform().setPosition(position);
    o.transform().lookAt(target);
    Camera& cam = o.addComponent<Camera>();
    cam.isMain = true;
    cam.targetTexture = std::make_shared<RenderTexture>(w, h, 24);
    return cam;
  }

  void frames(int n, float dt = 0.02f) {
    const FrameView view{320, 240, [this] { renderer_->renderFrame(scene(), 320, 240); }, nullptr};
    for (int i = 0; i < n; ++i) runFrame({}, dt, view);
  }

  // Renders one frame and returns the camera's picture.
  Picture capture(Camera& cam) {
    renderer_->renderFrame(scene(), 320, 240);
    Picture pic(cam.targetTexture->width(), cam.targetTexture->height());
    RenderTexture::setActive(cam.targetTexture.get());
    pic.readPixels(Rect(0, 0, static_cast<float>(pic.width()), static_cast<float>(pic.height())), 0, 0);
    RenderTexture::setActive(nullptr);
    return pic;
  }

  std::unique_ptr<Renderer> renderer_;
};
