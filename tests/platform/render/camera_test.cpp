// Cameras, renderers and effects used with no display: values, projection and the headless
// renderer, which accepts every call and draws nothing.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/image_effects.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/text_label.h"
#include "render_fixture.h"

namespace {

// Builds cameras through one helper that sets the two fields the selection tests rely on, depth
// and isMain. The tests then change public state, such as enabled flags, quality level or target
// texture, and check the values that cameras, effects and renderers derive from it.
class CameraTest : public RenderTest {
 protected:
  Camera& camera(const char* name, float depth = 0, bool isMain = false) {
    Camera& c = scene().createObject(name).addComponent<Camera>();
    c.depth = depth;
    c.isMain = isMain;
    return c;
  }
};

// With no camera, or none usable, main() is null. A marked camera wins over an earlier one, but
// only while it can be used.
TEST_F(CameraTest, MainCameraIsTheMarkedOneElseTheFirstEnabled) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& first = camera("first");
  Camera& marked = camera("marked", 0, true);
  EXPECT_EQ(Camera::main(), &marked);
  marked.setEnabled(false);
  EXPECT_EQ(Camera::main(), &first);
  // Enabled again before its object is switched off, so the next check shows that an inactive
  // object alone is enough to rule a camera out.
  marked.setEnabled(true);
  marked.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), &first);
  first.setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

// Lower depth comes first: b at -1 leads, a and c tie at 1 and stay in creation order, and the
// disabled camera at 0 is left out.
TEST_F(CameraTest, CamerasAreOrderedByDepthKeepingCreationOrderOnTies) {
  Camera& a = camera("a", 1);
  Camera& b = camera("b", -1);
  Camera& c = camera("c", 1);
  camera("off", 0).setEnabled(false);
  EXPECT_EQ(Camera::allCameras(scene()), (std::vector<Camera*>{&b, &a, &c}));
}

TEST_F(CameraTest, WorldPointsProjectOntoTheScreen) {
  Screen::setSize(800, 400);
  Camera& cam = camera("cam");
  cam.transform().setPosition({0, 0, -10});
  cam.fieldOfView = 90;
  // The camera looks along +z from z = -10, so the origin falls on the middle of the 800 x 400
  // screen, and z returns the distance ahead, 10.
  Vector3 ahead = cam.worldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(ahead.x, 400, 1e-3f);
  EXPECT_NEAR(ahead.y, 200, 1e-3f);
  EXPECT_NEAR(ahead.z, 10, 1e-4f);
  // At 90 degrees the top edge is as far up as the point is ahead; y runs downwards.
  Vector3 top = cam.worldToScreenPoint({0, 10, 0});
  EXPECT_NEAR(top.y, 0, 1e-2f);
  // The screen is twice as wide as high, so at distance 10 the view reaches 20 to the side and x =
  // 5 falls right of the middle.
  Vector3 right = cam.worldToScreenPoint({5, 0, 0});
  EXPECT_GT(right.x, 400);
  EXPECT_LT(cam.worldToScreenPoint({0, 0, -20}).z, 0) << "behind the camera";
  // A target texture decides the aspect and the pixel size.
  cam.targetTexture = std::make_shared<RenderTexture>(100, 100);
  EXPECT_NEAR(cam.aspect(), 1.0f, 1e-6f);
  // The middle is now that of the 100-pixel texture, 50, and no longer that of the screen.
  EXPECT_NEAR(cam.worldToScreenPoint({0, 0, 0}).x, 50, 1e-3f);
}

// The effective far plane is the nearer of the camera's own and the quality level's. 5000 lies
// beyond the draw distance of all three levels, so the level decides; 50 lies within it, so the
// camera decides.
TEST_F(CameraTest, QualityDrawDistanceShortensTheFarPlane) {
  Camera& cam = camera("cam");
  cam.farClipPlane = 5000;
  for (int level = 0; level < 3; ++level) {
    QualitySettings::setQualityLevel(level);
    EXPECT_EQ(cam.effectiveFarClip(), QualitySettings::current().drawDistance);
  }
  cam.farClipPlane = 50;
  EXPECT_EQ(cam.effectiveFarClip(), 50);
}

// An effect needs both its own enabled flag and a level that permits it: at level 2 the glow
// applies while the disabled blur does not, and at level 0 the enabled glow stops too.
TEST_F(CameraTest, EffectsRunOnlyWhereTheQualityAllowsThem) {
  Camera& cam = camera("cam");
  GlowEffect& glow = cam.gameObject().addComponent<GlowEffect>();
  MotionBlurEffect& blur = cam.gameObject().addComponent<MotionBlurEffect>();
  blur.setEnabled(false);
  QualitySettings::setQualityLevel(2);
  EXPECT_TRUE(glow.isApplied());
  EXPECT_FALSE(blur.isApplied());
  QualitySettings::setQualityLevel(0);
  EXPECT_FALSE(glow.isApplied());
}

TEST_F(CameraTest, HeadlessRendererAcceptsEveryCallAndDrawsNothing) {
  Renderer renderer(Renderer::Backend::None);
  EXPECT_EQ(Renderer::active(), &renderer);
  EXPECT_FALSE(renderer.hasGraphics());
  EXPECT_EQ(Renderer::contextGeneration(), 0u);
  Camera& cam = camera("cam", 0, true);
  cam.gameObject().addComponent<GlowEffect>();
  cam.targetTexture = std::make_shared<RenderTexture>(64, 32, 24);
  GameObject& box = scene().createObject("box");
  box.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::box()), std::make_shared<Material>());
  box.addComponent<TextLabel3D>("3");
  box.addComponent<ParticleSystem>();
  frames(3);
  renderer.renderFrame(scene(), 800, 480);
  // The camera is still counted although nothing is drawn, so the frame did go through the scene.
  EXPECT_EQ(renderer.lastFrameStats().cameras, 1);
  EXPECT_EQ(renderer.lastFrameStats().drawCalls, 0);
  cam.render();
  EXPECT_FALSE(cam.targetTexture->isCreated());
  EXPECT_EQ(cam.targetTexture->nativeHandle(), 0u);

  Picture pic(64, 32);
  // Filled with 200 first, so the black pixel read below proves that readPixels wrote to the
  // picture and did not just leave it alone.
  pic.rawData().assign(pic.rawData().size(), 200);
  // readPixels takes its source from the active target, so the target is set just before the call
  // and released right after.
  RenderTexture::setActive(cam.targetTexture.get());
  pic.readPixels(Rect(0, 0, 64, 32), 0, 0);
  RenderTexture::setActive(nullptr);
  EXPECT_EQ(pic.getPixel(10, 10), Color::black());
  EXPECT_EQ(box.getComponent<MeshRenderer>()->mesh->gpuBuffers().vertexArray, 0u);
}

// The inner scope destroys the target while it is active; without the reset, active() would hand
// out a dangling pointer.
TEST_F(CameraTest, ActiveTargetIsForgottenWhenItGoes) {
  {
    RenderTexture target(8, 8);
    RenderTexture::setActive(&target);
    EXPECT_EQ(RenderTexture::active(), &target);
  }
  EXPECT_EQ(RenderTexture::active(), nullptr);
}

TEST_F(CameraTest, StaticRendererKeepsItsFirstPlacement) {
  GameObject& o = scene().createObject("block");
  o.transform().setPosition({10, 0, 0});
  o.transform().setLocalScale({2, 2, 2});
  MeshRenderer& r = o.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::box()), nullptr);
  MeshRenderer::Sphere s = r.worldBounds();
  EXPECT_NEAR(s.center.x, 10, 1e-5f);
  // A scale of 2 gives the unit box half-sides of 1, so its corners lie sqrt(3) from the centre.
  EXPECT_NEAR(s.radius, std::sqrt(3.0f), 1e-4f) << "scale grows the bounds";
  r.isStatic = true;
  // Asked for once as static, before the move, so the placement at x = 10 is the one that is kept.
  r.worldBounds();
  o.transform().setPosition({50, 0, 0});
  EXPECT_NEAR(r.worldBounds().center.x, 10, 1e-5f);
  // Once no longer static, the bounds follow the transform again, to x = 50.
  r.isStatic = false;
  EXPECT_NEAR(r.worldBounds().center.x, 50, 1e-5f);
}

}  // namespace
