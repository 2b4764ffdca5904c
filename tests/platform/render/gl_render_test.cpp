// Scenes drawn into off-screen targets by the GL renderer and read back pixel by pixel.
#include <epoxy/gl.h>
#include <stb/stb_image.h>
#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "platform/core/log.h"
#include "platform/render/image_effects.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/static_batch.h"
#include "platform/render/text_label.h"

namespace {

float brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

class GlRenderTest : public GlSceneTest {
 protected:
  void SetUp() override {
    GlSceneTest::SetUp();
    if (IsSkipped()) return;
    RenderSettings& look = RenderSettings::of(scene());
    look.fog = false;
  }
  MeshRenderer& box(const Vector3& at, Color color, Vector3 size = {2, 2, 2}) {
    GameObject& o = scene().createObject("Box");
    o.transform().setPosition(at);
    return o.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::box(size)),
                                        std::make_shared<Material>("box", color));
  }
  // A black backdrop so anything drawn shows.
  Camera& darkCamera(const Vector3& position, const Vector3& target, int w = 160, int h = 120) {
    Camera& cam = makeCamera(position, target, w, h);
    cam.clearFlags = Camera::ClearFlags::SolidColor;
    cam.backgroundColor = Color::black();
    return cam;
  }
  static int pixelsBrighterThan(const Picture& pic, float level) {
    int n = 0;
    for (int y = 0; y < pic.height(); ++y)
      for (int x = 0; x < pic.width(); ++x)
        if (brightness(pic.getPixel(x, y)) > level) ++n;
    return n;
  }
};

TEST_F(GlRenderTest, LitBoxShowsItsColourWithTheSunSideBrighter) {
  RenderSettings& look = RenderSettings::of(scene());
  look.sunDirection = {1, 0, 0};  // light travels along +x: the -x face is lit
  look.ambientLight = {0.2f, 0.2f, 0.2f, 1};
  box({0, 0, 0}, Color(1, 0, 0));
  // Looking from the -x, -z corner shows the lit -x face left of centre, the dark -z right.
  Camera& cam = makeCamera({-4, 0, -4}, {0, 0, 0});
  Picture pic = capture(cam);
  Color lit = pic.getPixel(65, 60), shaded = pic.getPixel(95, 60);
  EXPECT_GT(lit.r, 0.8f);
  EXPECT_LT(lit.g, 0.1f);
  EXPECT_LT(lit.b, 0.1f);
  EXPECT_GT(shaded.r, 0.05f) << "ambient keeps the shaded side readable";
  EXPECT_GT(lit.r, shaded.r + 0.3f);
  Color corner = pic.getPixel(2, 2);
  EXPECT_GT(corner.b, corner.r) << "the sky behind";
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 1);
}

// Looking at the sun shows its disc; at Fantastic a cloud layer covers part of the sky
// overhead, and cover 0 (or a lower level) leaves the bare gradient.
TEST_F(GlRenderTest, SkyShowsTheSunAndItsClouds) {
  RenderSettings& look = RenderSettings::of(scene());
  look.sunDirection = Vector3{0, -0.3f, -1}.normalized();  // a low sun ahead of +z
  look.sunDiscDegrees = 3;
  look.sunDiscColor = {1, 1, 0, 1};
  look.skyTopColor = look.skyHorizonColor = {0, 0, 0.6f, 1};
  Camera& sunward = makeCamera({0, 0, 0}, Vector3{0, 0.3f, 1});
  Color sun = capture(sunward).getPixel(80, 60);
  EXPECT_GT(sun.r, 0.9f);
  EXPECT_LT(sun.b, 0.2f) << "the disc is the sun's colour";
  sunward.gameObject().setActive(false);

  // Clouds: a picture half covered, half clear.
  std::vector<uint8_t> px(64 * 64 * 4);
  for (int i = 0; i < 64 * 64; ++i) {
    uint8_t v = (i % 64) < 32 ? 255 : 0;
    px[i * 4] = px[i * 4 + 1] = px[i * 4 + 2] = v;
    px[i * 4 + 3] = 255;
  }
  look.cloudTexture = std::make_shared<Texture>(64, 64, px, "clouds");
  QualitySettings::setQualityLevel(2);  // clouds are Fantastic's
  look.cloudColor = {1, 1, 1, 1};
  look.sunDiscDegrees = 0;
  Camera& up = makeCamera({0, 0, 0}, {0.2f, 1, 0.1f});
  auto cloudy = [&](float cover) {
    look.cloudCover = cover;
    Picture pic = capture(up);
    int white = 0;
    for (int y = 0; y < pic.height(); ++y)
      for (int x = 0; x < pic.width(); ++x) white += pic.getPixel(x, y).r > 0.5f;
    return static_cast<float>(white) / static_cast<float>(pic.width() * pic.height());
  };
  const float bare = cloudy(0), half = cloudy(0.5f);
  EXPECT_EQ(bare, 0.0f);
  QualitySettings::setQualityLevel(1);
  EXPECT_EQ(cloudy(0.5f), 0.0f) << "Simple draws no clouds";
  QualitySettings::setQualityLevel(2);
  EXPECT_GT(half, 0.2f);
  EXPECT_LT(half, 0.8f) << "clear gaps between the clouds";
}

// At Fantastic a box held over the ground shades the ground under it from a high sun; lower
// levels leave the ground lit, and a sun below the horizon casts nothing.
TEST_F(GlRenderTest, FantasticSunCastsShadowsOnTheGround) {
  RenderSettings& look = RenderSettings::of(scene());
  look.sunDirection = Vector3{0.2f, -1, 0.1f}.normalized();
  look.sunIntensity = 1;
  look.ambientLight = {0.2f, 0.2f, 0.2f, 1};
  GameObject& ground = scene().createObject("Ground");
  ground.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::plane(40, 40)),
                                    std::make_shared<Material>("ground", Color::white()));
  box({0, 3, 0}, Color(0, 0, 1), {4, 0.5f, 4});
  // Looking down from the side: the patch under the box, and open ground beside it.
  Camera& cam = darkCamera({0, 14, -12}, {0, 0, 0});
  auto underAndBeside = [&] {
    Picture pic = capture(cam);
    // The shadow falls a little along the rays, toward the camera's side of the box.
    const Vector3 under = cam.worldToScreenPoint({1.5f, 0, -1.2f}), beside = cam.worldToScreenPoint({8, 0, 0});
    auto at = [&](const Vector3& p) { return brightness(pic.getPixel(static_cast<int>(p.x), static_cast<int>(p.y))); };
    return std::pair{at(under), at(beside)};
  };
  QualitySettings::setQualityLevel(1);
  auto [simpleUnder, simpleBeside] = underAndBeside();
  EXPECT_NEAR(simpleUnder, simpleBeside, 0.05f) << "Simple draws no shadow map";
  QualitySettings::setQualityLevel(2);
  auto [under, beside] = underAndBeside();
  EXPECT_GT(beside, 0.6f);
  EXPECT_LT(under, beside - 0.3f) << "the box's shadow";
  look.sunDirection = Vector3{0.2f, 1, 0.1f}.normalized();
  auto [nightUnder, nightBeside] = underAndBeside();
  EXPECT_NEAR(nightUnder, nightBeside, 0.05f) << "a sun under the ground casts nothing";
}

// The shadow map is kept between frames: what moves must still take its shadow along, and
// batched scenery must still cast once the camera has driven on.
TEST_F(GlRenderTest, ShadowsFollowMovingCastersAndTheCamera) {
  QualitySettings::setQualityLevel(2);
  RenderSettings& look = RenderSettings::of(scene());
  look.sunDirection = Vector3{0, -1, 0};
  look.sunIntensity = 1;
  look.ambientLight = {0.2f, 0.2f, 0.2f, 1};
  GameObject& ground = scene().createObject("Ground");
  ground.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::plane(60, 60)),
                                    std::make_shared<Material>("ground", Color::white()));
  // A block of scenery as the map builder leaves it: merged into a mesh in world space.
  const auto blockMaterial = std::make_shared<Material>("block", Color(0, 0, 1));
  const auto blocks = StaticBatch::combine({{std::make_shared<Mesh>(MeshBuilder::box({4, 0.5f, 4})), blockMaterial,
                                             Matrix4x4::translate({-8, 3, 0})}});
  GameObject& scenery = scene().createObject("Scenery");
  scenery.addComponent<MeshRenderer>(blocks.at(0).mesh, blocks.at(0).material);
  MeshRenderer& car = box({8, 3, 0}, Color(0, 0, 1), {4, 0.5f, 4});

  Camera& cam = darkCamera({0, 14, -16}, {0, 0, 0});
  auto groundAt = [&](const Picture& pic, const Vector3& p) {
    const Vector3 s = cam.worldToScreenPoint(p);
    return brightness(pic.getPixel(static_cast<int>(s.x), static_cast<int>(s.y)));
  };
  Picture first = capture(cam);
  EXPECT_LT(groundAt(first, {-8, 0, 0}), groundAt(first, {0, 0, 0}) - 0.3f) << "under the scenery";
  EXPECT_LT(groundAt(first, {8, 0, 0}), groundAt(first, {0, 0, 0}) - 0.3f) << "under the box";

  car.transform().setPosition({8, 3, 8});
  Picture moved = capture(cam);
  EXPECT_GT(groundAt(moved, {8, 0, 0}), 0.6f) << "the box's old spot, lit again";
  EXPECT_LT(groundAt(moved, {8, 0, 8}), groundAt(moved, {0, 0, 0}) - 0.3f) << "the box's new spot";

  cam.transform().setPosition({4, 14, -6});
  cam.transform().lookAt(Vector3{0, 0, 6});
  Picture drivenOn = capture(cam);
  EXPECT_LT(groundAt(drivenOn, {-8, 0, 0}), groundAt(drivenOn, {0, 0, 0}) - 0.3f) << "the scenery, seen from further on";
  EXPECT_LT(groundAt(drivenOn, {8, 0, 8}), groundAt(drivenOn, {0, 0, 0}) - 0.3f) << "the box, seen from further on";
}

// The far skyline stands on the horizon, as high as it is set to reach, faded by its haze.
TEST_F(GlRenderTest, SkylineStandsOnTheHorizon) {
  RenderSettings& look = RenderSettings::of(scene());
  look.skyTopColor = look.skyHorizonColor = {0, 0, 1, 1};
  // A picture as pictures are drawn, rows top to bottom: clear sky in the top half, opaque red
  // buildings in the bottom half.
  std::vector<uint8_t> px(8 * 8 * 4, 0);
  for (size_t i = 8 * 4 * 4; i < px.size(); i += 4) px[i] = px[i + 3] = 255;
  look.skylineTexture = std::make_shared<Texture>(8, 8, px, "skyline");
  look.skylineDegrees = 10;
  look.skylineHaze = 0;
  Camera& cam = makeCamera({0, 0, 0}, {0, 0, 1});
  Picture pic = capture(cam);
  // The view is 60 degrees high and 120 pixels: the band covers the 20 rows above the middle,
  // the buildings the lower 10 of them.
  Color onHorizon = pic.getPixel(80, 57), bandTop = pic.getPixel(80, 43), above = pic.getPixel(80, 20);
  EXPECT_GT(onHorizon.r, 0.9f) << "the picture's bottom stands on the horizon";
  EXPECT_LT(onHorizon.b, 0.1f);
  EXPECT_LT(bandTop.r, 0.1f) << "the picture's clear top shows the sky";
  EXPECT_LT(above.r, 0.1f) << "clear sky over the skyline";
  look.skylineHaze = 1;
  EXPECT_LT(capture(cam).getPixel(80, 57).r, 0.1f) << "all haze: the skyline fades into the horizon";
}

TEST_F(GlRenderTest, FogThickensTowardsTheFarPlane) {
  RenderSettings& look = RenderSettings::of(scene());
  look.fog = true;
  look.fogMode = RenderSettings::FogMode::Linear;
  look.fogColor = Color(0, 0, 1);
  look.fogStartDistance = 10;
  look.fogEndDistance = 100;
  // Three white walls side by side at growing distance: near on the left, the middle one
  // ahead, the far one on the right.
  for (MeshRenderer* wall : {&box({-6, 0, 8}, Color::white(), {4, 4, 0.2f}), &box({0, 0, 55}, Color::white(), {20, 20, 0.2f}),
                             &box({50, 0, 98}, Color::white(), {100, 40, 0.2f})})
    wall->material->unlit = true;
  Camera& cam = darkCamera({0, 0, 0}, {0, 0, 1});
  cam.farClipPlane = 120;
  cam.fieldOfView = 90;
  Picture pic = capture(cam);
  Color nearWall = pic.getPixel(35, 60), midWall = pic.getPixel(80, 60), farWall = pic.getPixel(130, 60);
  EXPECT_GT(nearWall.r, 0.9f) << "before the fog starts";
  EXPECT_NEAR(midWall.r, 0.5f, 0.12f) << "half way through the fog";
  EXPECT_LT(farWall.r, 0.1f) << "at the end: fog colour only";
  EXPECT_GT(farWall.b, 0.9f);
}

TEST_F(GlRenderTest, ObjectsPastTheQualityDrawDistanceAreNotDrawn) {
  box({0, 0, 400}, Color::white(), {50, 50, 1});
  Camera& cam = darkCamera({0, 0, 0}, {0, 0, 1});
  cam.farClipPlane = 2000;
  QualitySettings::setQualityLevel(2);
  QualitySettings::setAntiAliasing(0);
  EXPECT_GT(brightness(capture(cam).getPixel(80, 60)), 0.5f);
  QualitySettings::setQualityLevel(0);  // sees 300 units
  EXPECT_LT(brightness(capture(cam).getPixel(80, 60)), 0.05f);
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 0);
}

TEST_F(GlRenderTest, CullingSkipsWhatTheCameraCannotSee) {
  box({0, 0, 10}, Color::white());
  box({0, 0, -10}, Color::white());  // behind
  MeshRenderer& hidden = box({3, 0, 10}, Color::white());
  hidden.gameObject().setLayer(5);
  MeshRenderer& tiny = box({0, 0, 200}, Color::white(), {0.01f, 0.01f, 0.01f});
  tiny.cullDistance = 0;
  MeshRenderer& far = box({-3, 0, 10}, Color::white());
  far.cullDistance = 5;
  Camera& cam = darkCamera({0, 0, 0}, {0, 0, 1});
  cam.cullingMask = ~(1u << 5);
  capture(cam);
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 1);
  EXPECT_EQ(renderer().lastFrameStats().culled, 3) << "behind, too small, past its cull distance";
}

TEST_F(GlRenderTest, CullDistanceCountsToTheNearestPointOfTheBox) {
  // Two long thin batches across the view, as a street's details are: the near one reaches
  // the camera though its middle is far; the far one's bounding sphere reaches the camera,
  // yet none of it comes within the cull distance.
  MeshRenderer& reachingNear = box({45, 0, 10}, Color::white(), {100, 1, 1});
  MeshRenderer& allFar = box({0, 0, 30}, Color::white(), {100, 1, 1});
  reachingNear.cullDistance = allFar.cullDistance = 20;
  Camera& cam = darkCamera({0, 0, 0}, {0, 0, 1});
  capture(cam);
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 1) << "the batch reaching near is drawn";
  EXPECT_EQ(renderer().lastFrameStats().culled, 1) << "the batch all past its cull distance is not";
}

TEST_F(GlRenderTest, FogBringsACullDistanceIn) {
  // A detail culled at 100 units is drawn in where the fog has taken the share of its colour
  // that it shrinks by: linear fog 0..200 brings it to 66.7, exponential 0.01 to 56.7.
  struct Case {
    bool fog;
    RenderSettings::FogMode mode;
    bool materialTakesFog;
    float distance;
    bool drawn;
  };
  const Case cases[] = {
      {false, RenderSettings::FogMode::Linear, true, 95, true},
      {true, RenderSettings::FogMode::Linear, true, 60, true},
      {true, RenderSettings::FogMode::Linear, true, 75, false},
      {true, RenderSettings::FogMode::Linear, false, 95, true},
      {true, RenderSettings::FogMode::Exponential, true, 52, true},
      {true, RenderSettings::FogMode::Exponential, true, 62, false},
  };
  RenderSettings& look = RenderSettings::of(scene());
  look.fogStartDistance = 0;
  look.fogEndDistance = 200;
  look.fogDensity = 0.01f;
  Camera& cam = darkCamera({0, 0, 0}, {0, 0, 1});
  for (const Case& c : cases) {
    look.fog = c.fog;
    look.fogMode = c.mode;
    MeshRenderer& detail = box({0, 0, c.distance + 2}, Color::white(), {4, 4, 4});
    detail.cullDistance = 100;
    detail.material->fog = c.materialTakesFog;
    capture(cam);
    EXPECT_EQ(renderer().lastFrameStats().drawCalls, c.drawn ? 1 : 0)
        << "fog " << c.fog << " mode " << static_cast<int>(c.mode) << " at " << c.distance;
    detail.gameObject().setActive(false);
  }
}

TEST_F(GlRenderTest, ParticlesShowAsCameraFacingSpots) {
  Camera& cam = darkCamera({0, 0, -10}, {0, 0, 0});
  GameObject& o = scene().createObject("Sparks");
  o.transform().lookAt({0, 1, 0});
  ParticleSystem& ps = o.addComponent<ParticleSystem>();
  ps.startSpeed = 1;
  ps.startSize = 1.5f;
  ps.startLifetime = 1;
  ps.emissionRate = 50;
  ps.startColor = Color(1, 0.8f, 0.2f, 1);
  frames(20);
  ASSERT_GT(ps.particleCount(), 10);
  Picture pic = capture(cam);
  EXPECT_GT(pixelsBrighterThan(pic, 0.2f), 50);
  EXPECT_GT(renderer().lastFrameStats().particles, 10);
  ps.stop();
  frames(60);
  EXPECT_EQ(pixelsBrighterThan(capture(cam), 0.2f), 0) << "nothing left after the last particle died";
}

TEST_F(GlRenderTest, LabelTextAppearsAboveTheObject) {
  Camera& cam = darkCamera({0, 0, -10}, {0, 0, 0});
  GameObject& car = scene().createObject("Car");
  GameObject& label = scene().createObject("Label", &car.transform());
  label.transform().setLocalPosition({0, 2, 0});
  TextLabel3D& text = label.addComponent<TextLabel3D>("3");
  text.color = Color(1, 1, 0);
  text.characterSize = 2;
  Picture pic = capture(cam);
  // Yellow pixels, all in the upper half where the label sits.
  int yellow = 0, lowerHalf = 0;
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x) {
      Color c = pic.getPixel(x, y);
      if (c.r > 0.5f && c.g > 0.5f && c.b < 0.2f) {
        ++yellow;
        if (y > pic.height() / 2) ++lowerHalf;
      }
    }
  EXPECT_GT(yellow, 30);
  EXPECT_EQ(lowerHalf, 0);
  EXPECT_EQ(renderer().lastFrameStats().labels, 1);
  // Another text draws different pixels.
  text.text = "12";
  Picture twelve = capture(cam);
  EXPECT_NE(twelve.rawData(), pic.rawData());
}

TEST_F(GlRenderTest, LabelWithAMissingFontDrawsNothingAndSaysSoOnce) {
  int lines = 0;
  int id = Debug::addListener([&](std::string_view l) {
    if (l.find("/missing/font.ttf") != std::string_view::npos) ++lines;
  });
  Camera& cam = darkCamera({0, 0, -10}, {0, 0, 0});
  TextLabel3D& text = scene().createObject("Label").addComponent<TextLabel3D>("8");
  text.fontPath = "/missing/font.ttf";
  text.characterSize = 3;
  EXPECT_EQ(pixelsBrighterThan(capture(cam), 0.1f), 0);
  capture(cam);
  Debug::removeListener(id);
  EXPECT_EQ(lines, 1);
}

TEST_F(GlRenderTest, ScrollTimerMovesTheTexture) {
  // Left half red, right half green; scrolling half a repeat swaps them.
  std::vector<uint8_t> px(2 * 1 * 4, 255);
  px[1] = px[2] = 0;       // (0, 0) red
  px[4] = px[6] = 0;       // (1, 0) green
  auto tex = std::make_shared<Texture>(2, 1, px);
  tex->filter = Texture::Filter::Point;
  tex->mipmaps = false;
  MeshRenderer& wall = box({0, 0, 0}, Color::white(), {4, 4, 0.1f});
  wall.material->mainTexture = tex;
  wall.material->unlit = true;
  wall.material->scrollDirection = {1, 0};
  Camera& cam = darkCamera({0, 0, -5}, {0, 0, 0});
  Color before = capture(cam).getPixel(70, 60);
  wall.material->setFloat(Material::kEnvTimer, 0.5f);
  Color after = capture(cam).getPixel(70, 60);
  EXPECT_NE(before.r > 0.5f, after.r > 0.5f);
  EXPECT_NE(before.g > 0.5f, after.g > 0.5f);
}

TEST_F(GlRenderTest, OnlyFantasticBlendsTwoSizesOfATrilinearTexture) {
  // Below Fantastic a trilinear texture reads one size of its picture; a bilinear one stays as
  // it is everywhere, and going back up blends two sizes again.
  auto trilinear = Texture::solid(8, 8, Color::white(), "trilinear");
  auto bilinear = Texture::solid(8, 8, Color::white(), "bilinear");
  bilinear->filter = Texture::Filter::Bilinear;
  box({-1.5f, 0, 0}, Color::white()).material->mainTexture = trilinear;
  box({1.5f, 0, 0}, Color::white()).material->mainTexture = bilinear;
  Camera& cam = darkCamera({0, 0, -6}, {0, 0, 0});
  auto minFilter = [](const Texture& t) {
    GLint f = 0;
    glBindTexture(GL_TEXTURE_2D, t.gpuTexture().name);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &f);
    glBindTexture(GL_TEXTURE_2D, 0);
    return f;
  };
  struct Case {
    int level;
    GLint trilinearReads;
  };
  for (const Case& c : {Case{2, GL_LINEAR_MIPMAP_LINEAR}, Case{1, GL_LINEAR_MIPMAP_NEAREST},
                        Case{0, GL_LINEAR_MIPMAP_NEAREST}, Case{2, GL_LINEAR_MIPMAP_LINEAR}}) {
    QualitySettings::setQualityLevel(c.level);
    QualitySettings::setAntiAliasing(0);
    capture(cam);
    EXPECT_EQ(minFilter(*trilinear), c.trilinearReads) << QualitySettings::current().name;
    EXPECT_EQ(minFilter(*bilinear), GL_LINEAR_MIPMAP_NEAREST) << QualitySettings::current().name;
  }
}

TEST_F(GlRenderTest, GlowSpreadsLightAroundBrightThings) {
  MeshRenderer& lamp = box({0, 0, 0}, Color::white(), {1, 1, 1});
  lamp.material->unlit = true;
  Camera& cam = darkCamera({0, 0, -6}, {0, 0, 0});
  GlowEffect& glow = cam.gameObject().addComponent<GlowEffect>();
  QualitySettings::setQualityLevel(2);
  QualitySettings::setAntiAliasing(0);
  glow.setEnabled(false);
  Picture plain = capture(cam);
  glow.setEnabled(true);
  glow.blurIterations = 3;
  Picture glowing = capture(cam);
  // Just outside the lamp's edge: dark without the glow, lit with it.
  const int x = 80 + 11, y = 60;
  EXPECT_LT(brightness(plain.getPixel(x, y)), 0.02f);
  EXPECT_GT(brightness(glowing.getPixel(x, y)), 0.05f);
  EXPECT_GT(brightness(glowing.getPixel(80, 60)), 0.95f);
  // "Fastest" allows no effects.
  QualitySettings::setQualityLevel(0);
  EXPECT_EQ(capture(cam).rawData(), plain.rawData());
}

TEST_F(GlRenderTest, MotionBlurKeepsPartOfTheFramesBefore) {
  MeshRenderer& wall = box({0, 0, 0}, Color(1, 0, 0), {10, 10, 0.1f});
  wall.material->unlit = true;
  Camera& cam = darkCamera({0, 0, -5}, {0, 0, 0});
  MotionBlurEffect& blur = cam.gameObject().addComponent<MotionBlurEffect>();
  blur.blurAmount = 0.5f;
  capture(cam);
  capture(cam);
  wall.material->setColor(Color(0, 0, 1));
  Color mixed = capture(cam).getPixel(80, 60);
  EXPECT_NEAR(mixed.r, 0.5f, 0.05f);
  EXPECT_NEAR(mixed.b, 0.5f, 0.05f);
  // Off again: the picture is the scene as it is.
  blur.setEnabled(false);
  Color sharp = capture(cam).getPixel(80, 60);
  EXPECT_LT(sharp.r, 0.02f);
  EXPECT_GT(sharp.b, 0.98f);
}

TEST_F(GlRenderTest, ScreenCamerasDrawInDepthOrder) {
  box({0, 0, 0}, Color(1, 0, 0)).material->unlit = true;
  GameObject& back = scene().createObject("Back");
  back.transform().setPosition({0, 0, -5});
  Camera& first = back.addComponent<Camera>();
  first.depth = 0;
  GameObject& front = scene().createObject("Front");
  front.transform().setPosition({0, 0, -5});
  Camera& second = front.addComponent<Camera>();
  second.depth = 1;
  second.clearFlags = Camera::ClearFlags::SolidColor;
  second.backgroundColor = Color(0, 1, 0);
  second.viewport = Rect(0.5f, 0, 0.5f, 1);  // right half only
  renderer().renderFrame(scene(), 320, 240);
  Picture pic(320, 240);
  pic.readPixels(Rect(0, 0, 320, 240), 0, 0);
  Color leftSky = pic.getPixel(10, 10), rightBackground = pic.getPixel(310, 10);
  EXPECT_GT(leftSky.b, leftSky.g) << "the first camera's sky stays on the left";
  EXPECT_GT(rightBackground.g, 0.9f);
  EXPECT_LT(rightBackground.r, 0.1f);
  EXPECT_GT(pic.getPixel(150, 120).r, 0.9f) << "the first camera's box, left of the middle";
  EXPECT_GT(pic.getPixel(240, 120).r, 0.9f) << "the second camera's box, centred in its half";
  EXPECT_LT(pic.getPixel(165, 120).r, 0.1f) << "the second camera's background hides the rest";
  EXPECT_EQ(renderer().lastFrameStats().cameras, 2);
}

TEST_F(GlRenderTest, GlowingCameraInACornerOfTheScreenKeepsItsPictureInPlace) {
  // The glow writes the camera's picture back at its corner of the screen, not at the origin.
  box({0, 0, 0}, Color(1, 0, 0)).material->unlit = true;
  QualitySettings::setQualityLevel(2);
  QualitySettings::setAntiAliasing(0);
  GameObject& o = scene().createObject("Right");
  o.transform().setPosition({0, 0, -5});
  Camera& cam = o.addComponent<Camera>();
  cam.clearFlags = Camera::ClearFlags::SolidColor;
  cam.backgroundColor = Color(0, 1, 0);
  cam.viewport = Rect(0.5f, 0.5f, 0.5f, 0.5f);  // bottom right quarter
  o.addComponent<GlowEffect>().threshold = 0.95f;
  renderer().renderFrame(scene(), 320, 240);
  Picture pic(320, 240);
  pic.readPixels(Rect(0, 0, 320, 240), 0, 0);
  EXPECT_GT(pic.getPixel(240, 180).r, 0.9f) << "the box, centred in its quarter";
  EXPECT_GT(pic.getPixel(310, 230).g, 0.9f) << "the background in the corner";
  EXPECT_LT(pic.getPixel(200, 180).r, 0.1f) << "beside the box, the background";
}

TEST_F(GlRenderTest, CapturedPictureSurvivesPngAndJpeg) {
  box({0, 0, 0}, Color(0.2f, 0.6f, 1.0f));
  Camera& cam = makeCamera({2, 2, -4}, {0, 0, 0}, 96, 64);
  Picture pic = capture(cam);
  auto decode = [](const std::vector<uint8_t>& file, int& w, int& h) {
    int channels = 0;
    unsigned char* px = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &channels, 3);
    std::vector<uint8_t> out;
    if (px) out.assign(px, px + static_cast<size_t>(w) * h * 3);
    stbi_image_free(px);
    return out;
  };
  int w = 0, h = 0;
  EXPECT_EQ(decode(pic.encodeToPNG(), w, h), pic.rawData());
  EXPECT_EQ(w, 96);
  EXPECT_EQ(h, 64);
  std::vector<uint8_t> jpg = decode(pic.encodeToJPG(90), w, h);
  ASSERT_EQ(jpg.size(), pic.rawData().size());
  double error = 0;
  for (size_t i = 0; i < jpg.size(); ++i) error += std::abs(jpg[i] - pic.rawData()[i]);
  EXPECT_LT(error / jpg.size(), 4.0);
}

TEST_F(GlRenderTest, ReadPixelsCopiesTheAskedRectangleTopDown) {
  // Red upper half, green lower half of the view.
  box({0, 1, 0}, Color(1, 0, 0), {20, 2, 0.1f}).material->unlit = true;
  box({0, -1, 0}, Color(0, 1, 0), {20, 2, 0.1f}).material->unlit = true;
  Camera& cam = darkCamera({0, 0, -2}, {0, 0, 0}, 64, 64);
  cam.fieldOfView = 90;
  capture(cam);
  Picture part(16, 16);
  RenderTexture::setActive(cam.targetTexture.get());
  part.readPixels(Rect(0, 0, 8, 64), 4, 0);  // a tall strip, clipped by the picture
  RenderTexture::setActive(nullptr);
  EXPECT_GT(part.getPixel(6, 2).r, 0.9f) << "top rows come from the top of the view";
  EXPECT_GT(part.getPixel(6, 15).r, 0.9f) << "only 16 rows fit, all from the top";
  EXPECT_EQ(part.getPixel(1, 2), Color::black()) << "left of the destination untouched";
}

TEST_F(GlRenderTest, MultisamplingKeepsTheSceneAndSmoothsEdges) {
  QualitySettings::setQualityLevel(2);
  QualitySettings::setAntiAliasing(4);
  GameObject& o = scene().createObject("Tilted");
  o.transform().setEulerAngles({0, 0, 20});
  o.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::box({2, 2, 0.1f})),
                               std::make_shared<Material>("w", Color::white()))
      .material->unlit = true;
  Camera& cam = darkCamera({0, 0, -4}, {0, 0, 0});
  Picture smooth = capture(cam);
  int partial = 0;
  for (int y = 0; y < smooth.height(); ++y)
    for (int x = 0; x < smooth.width(); ++x) {
      float b = brightness(smooth.getPixel(x, y));
      if (b > 0.1f && b < 0.9f) ++partial;
    }
  EXPECT_GT(brightness(smooth.getPixel(80, 60)), 0.95f);
  EXPECT_GT(partial, 20) << "edge pixels are part covered";
}

}  // namespace

namespace {
// A long, thin piece (a stretch of kerb) just beside the view: its bounding sphere reaches
// deep into the view, its box does not, so it costs nothing to draw.
TEST_F(GlRenderTest, ALongPieceBesideTheViewIsNotDrawn) {
  box({0, 0, 10}, Color(1, 0, 0));
  box({120, 0, -1}, Color(0, 1, 0), {200, 1, 1});
  Camera& cam = darkCamera({0, 0, 0}, {0, 0, 10});
  Picture pic = capture(cam);
  EXPECT_GT(pic.getPixel(80, 60).r, 0.5f);
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 1);
  EXPECT_EQ(renderer().lastFrameStats().culled, 1);
}
}  // namespace

// The windowed game drops the CPU copies of what it uploads, and uploads a scene's meshes in
// view or not: the GL copies draw on, the counts and bounds culling needs stay, and with
// dropping off (every other renderer user) nothing is dropped.
TEST_F(GlRenderTest, UploadsDropCpuCopiesOnlyWhenAskedAndDrawTheSameAfterwards) {
  for (const bool drop : {false, true}) {
    Texture::setDropPixelsOnceUploaded(drop);
    Mesh::setDropArraysOnceUploaded(drop);
    RenderSettings::of(scene()).sunDirection = {1, 0, 0};
    MeshRenderer& r = box({0, 0, 0}, Color(1, 1, 1));
    r.material->mainTexture = Texture::solid(8, 8, Color(0, 1, 0), "green");
    const Bounds bounds = r.mesh->bounds();
    const int triangles = r.mesh->triangleCount(), vertices = r.mesh->vertexCount();
    const MeshRenderer& behind = box({-40, 0, -40}, Color(1, 1, 1));
    Camera& cam = makeCamera({-4, 0, -4}, {0, 0, 0});
    const Color first = capture(cam).getPixel(65, 60);
    EXPECT_GT(first.g, 0.5f) << "drop " << drop;
    EXPECT_LT(first.r, 0.2f) << "drop " << drop;

    EXPECT_EQ(r.material->mainTexture->pixels().empty(), drop);
    EXPECT_EQ(r.mesh->data().vertices.empty(), drop);
    EXPECT_EQ(behind.mesh->data().vertices.empty(), drop) << "out of view, uploaded all the same";
    EXPECT_EQ(r.mesh->triangleCount(), triangles);
    EXPECT_EQ(r.mesh->vertexCount(), vertices);
    EXPECT_EQ(r.mesh->bounds().extents.x, bounds.extents.x);
    const Color again = capture(cam).getPixel(65, 60);
    EXPECT_NEAR(again.g, first.g, 0.02f) << "drop " << drop << ": the GL copies still draw";
    Texture::setDropPixelsOnceUploaded(false);
    Mesh::setDropArraysOnceUploaded(false);
    TearDown();  // a fresh scene and renderer for the next pass
    SetUp();
  }
}
