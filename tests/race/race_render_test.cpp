// What the race controller does to the camera and the paint.
#include "platform/render/camera.h"
#include "platform/render/image_effects.h"
#include "platform/render/material.h"
#include "race_fixture.h"
#include "vehicles/camera_controller.h"

namespace {

// Stands in for the chase camera: records the "setTarget" it is sent.
class TargetProbe : public Component {
 public:
  TargetProbe() {
    handle("setTarget", [this](const MessageArg& arg) {
      // A message carrying another type leaves target as it was, so null means no transform was
      // ever sent.
      if (auto* t = std::get_if<Transform*>(&arg)) target = *t;
    });
  }
  Transform* target = nullptr;
};

class RaceRenderTest : public RaceTest {
 protected:
  // build() is left to the tests, because some of them must set the quality, the profile or a new
  // scene before the Game is made.
  void SetUp() override {
    RaceTest::SetUp();
    registerBareCarTemplates();
  }
  void build() {
    Map& map = makeMap();
    game = &makeGame(map);
    GameObject& cameraObject = scene().createObject("Main Camera");
    game->maincam = &cameraObject.addComponent<Camera>();
    glow = &cameraObject.addComponent<GlowEffect>();
    // Any value other than the expected 3 will do; it proves that the game wrote the setting.
    glow->blurIterations = 7;
    probe = &cameraObject.addComponent<TargetProbe>();
    for (int i = 0; i < GameData::CAR_COUNT; ++i) {
      // The index in colorMaterial is the car's number, so the order counts. The game holds plain
      // pointers; paints owns the materials and has to outlive the scene that uses them.
      paints.push_back(std::make_unique<Material>("Paint_" + std::to_string(i)));
      game->colorMaterial.push_back(paints.back().get());
    }
  }
  Game* game = nullptr;
  GlowEffect* glow = nullptr;
  TargetProbe* probe = nullptr;
  std::vector<std::unique_ptr<Material>> paints;
};

TEST_F(RaceRenderTest, GlowOnlyAtTheHighestQuality) {
  const struct { int q; bool glowOn; } cases[] = {{0, false}, {1, false}, {2, true}, {5, false}};
  for (const auto& c : cases) {
    // The old scene goes first, as its Game still points into paints. Clearing then makes index i
    // mean car i again for the next build().
    newScene();
    paints.clear();
    ProfileManager::setttings->setGraphicsQualitiy(c.q);
    build();
    frames(1);
    EXPECT_EQ(glow->enabled(), c.glowOn) << "quality " << c.q;
    if (c.glowOn) {
      EXPECT_EQ(glow->blurIterations, 3);
    }
  }
}

TEST_F(RaceRenderTest, PlayersCarIsPaintedWithItsStoredColour) {
  auto& cars = ProfileManager::userProfile->CarProfile();
  cars[4].setIsBought(true);
  cars[4].setColor(6);
  ProfileManager::userProfile->setSelectedCar(4);
  build();
  frames(1);
  const Color red = GameData::GetCarColor(6);
  // Car 4 is the selected one, so only paint 4 takes colour 6.
  EXPECT_EQ(paints[4]->getColor(Material::kColor), red);
  EXPECT_EQ(paints[0]->getColor(Material::kColor), Color::white());  // other cars untouched
  EXPECT_TRUE(logged("6"));
}

TEST_F(RaceRenderTest, StartSignalPutsTheCameraOnThePlayersCar) {
  build();
  // 370 frames are 7.4 s, just short of the 7.5 s start, so the chase camera must not have been
  // given a target yet. Ten more frames pass the signal.
  frames(370);
  EXPECT_EQ(probe->target, nullptr);
  frames(10);
  ASSERT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  EXPECT_EQ(probe->target, &game->carManager->carList[0]->transform());
}

TEST_F(RaceRenderTest, TheCountdownFlyThroughLooksAtTheFirstOpponent) {
  build();
  CameraController& camera = game->maincam->gameObject().addComponent<CameraController>();
  camera.game = game;
  camera.path = &makePath("CameraPath", {{-30, 12, -30}, {30, 12, -30}, {30, 12, 30}, {-30, 12, 30}});
  camera.speed = 20;
  const Transform& cam = camera.transform();
  // The grid spreads the cars out, so each car lies in its own direction from the camera.
  auto facing = [&](size_t car) {
    const Vector3 to = game->carManager->carList[car]->transform().position() - cam.position();
    return Vector3::dot(cam.forward(), to.normalized());
  };
  // Checks every 0.8 s up to 3.2 s, well inside the countdown, while the camera moves along its
  // path. Cars 0 and 2 are neighbours on the grid, so they show that the aim is at car 1 and not
  // just at the group.
  for (int step = 0; step < 4; ++step) {
    frames(40);
    ASSERT_EQ(Game::GameState(), GAME_STATE::START);
    EXPECT_NEAR(facing(1), 1, 1e-4f) << "after " << (step + 1) * 40 << " frames";
    EXPECT_LT(facing(0), 0.9999f);
    EXPECT_LT(facing(2), 0.9999f);
  }
}

}  // namespace
