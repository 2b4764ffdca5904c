// The scene signature the windowed driver compares to leave a still frame undrawn: it must
// change with anything the renderer would draw differently, and hold still otherwise.
#include "platform/render/scene_signature.h"

#include <functional>
#include <memory>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/text_label.h"
#include "platform/render/texture.h"
#include "render_fixture.h"

namespace {

// The raw pointers refer to components of the scene that was current when build() ran, so build()
// must run again after every engine reset. The shared pointers keep the texture and material at
// hand, so a test can change them after the renderer has taken them.
class SceneSignatureTest : public RenderTest {
 protected:
  // A camera looking at a textured box with a label and a few particles.
  void build() {
    // Without a camera the signature follows only the sky colour, so every test that expects the
    // objects to count needs this one.
    scene().createObject("camera").addComponent<Camera>();
    GameObject& box = scene().createObject("box");
    texture = Texture::solid(4, 4, Color::white(), "paint");
    material = std::make_shared<Material>();
    material->mainTexture = texture;
    renderer = &box.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::box()), material);
    label = &box.addComponent<TextLabel3D>("3");
    sparks = &scene().createObject("sparks").addComponent<ParticleSystem>();
    // Must be set before the first frame runs, so that the four particles emitted by hand are what
    // simulate() later moves.
    sparks->playOnAwake = false;
    sparks->emit(4);
  }
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Material> material;
  MeshRenderer* renderer = nullptr;
  TextLabel3D* label = nullptr;
  ParticleSystem* sparks = nullptr;
};

TEST_F(SceneSignatureTest, HoldsStillWhileNothingChanges) {
  build();
  const uint64_t first = sceneSignature(scene());
  EXPECT_EQ(sceneSignature(scene()), first);
  Time::setTimeScale(0);  // a paused race: frames go by, game time does not
  frames(3);
  EXPECT_EQ(sceneSignature(scene()), first);
}

TEST_F(SceneSignatureTest, ChangesWithWhatTheRendererDraws) {
  // Each change captures this rather than the pointers, because the table is filled before the
  // first build(), while renderer, label and sparks are still null.
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"an object moves", [this] { renderer->transform().setPosition({0, 1, 0}); }},
      {"the camera turns", [this] {
         Camera::main()->transform().setRotation(Quaternion::euler({0, 10, 0}));
       }},
      {"a renderer is switched off", [this] { renderer->setEnabled(false); }},
      {"an object is hidden", [this] { renderer->gameObject().setActive(false); }},
      {"a material's colour", [this] { material->setColor(Color(1, 0, 0, 1)); }},
      {"a texture is painted", [this] { texture->setPixel(0, 0, Color::black()); }},
      {"the mesh is edited", [this] { renderer->mesh->edit(); }},
      {"a label's text", [this] { label->text = "2"; }},
      {"particles move", [this] { sparks->simulate(0.1f); }},
      {"the fog", [this] { RenderSettings::of(scene()).fogColor = Color(0, 0, 0, 1); }},
      {"game time runs (the clouds drift)", [this] { frames(1); }},
  };
  for (const Case& c : cases) {
    build();
    const uint64_t before = sceneSignature(scene());
    c.change();
    EXPECT_NE(sceneSignature(scene()), before) << c.what;
    // GoogleTest calls SetUp once before the body and TearDown once after it, so this reversed
    // pair keeps the log listener's adding and removing balanced, even after the last case.
    TearDown();  // a fresh scene for the next case
    SetUp();
  }
}

// The box moves and game time runs, both of which change the signature when there is a camera.
// Here they must not, and only the horizon colour may.
TEST_F(SceneSignatureTest, WithoutACameraOnlyTheSkyColourCounts) {
  GameObject& box = scene().createObject("box");
  box.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::box()), std::make_shared<Material>());
  const uint64_t before = sceneSignature(scene());
  box.transform().setPosition({5, 0, 0});
  frames(2);
  EXPECT_EQ(sceneSignature(scene()), before) << "nothing of the scene is drawn";
  RenderSettings::of(scene()).skyHorizonColor = Color(0, 0, 0, 1);
  EXPECT_NE(sceneSignature(scene()), before) << "the empty screen is cleared to it";
}

}  // namespace
