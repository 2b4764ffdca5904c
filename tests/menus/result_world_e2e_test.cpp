// The panels in a real race scene: the circuit, the cars and the display built as the game
// builds them, with the panels added on top.
#include "content/world/car_templates.h"
#include "content/world/race_world.h"
#include "content/world/world_data.h"
#include "hud/menu_renderer.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "result_fixture.h"
#include "vehicles/player_car_controller.h"

namespace {
// Unlike ResultTest, this builds the full circuit and real car templates, so it covers the links
// between the panels, the display and the cars.
class RaceWorldPanelsTest : public FlowTest {
 protected:
  // Runs once for the whole suite: the assets directory and the car templates are the same for
  // every test.
  static void SetUpTestSuite() {
    WorldData::setAssetsDirectory(CIRCUITSIX_ASSETS_DIR);
    registerCarTemplates();
  }
  void SetUp() override {
    FlowTest::SetUp();
    // A fixed seed and fresh layer collisions make each race start alike, whatever ran before it.
    Random::seed(5);
    Physics::resetLayerCollisions();
    for (int n = 0; n < GameData::MAP_COUNT; ++n)
      SceneManager::registerScene(GameData::raceSceneName(static_cast<MAP_NAME>(n)), [n](Scene& s) {
        // The world comes first because the panels are attached to the Game it creates. The map
        // number is captured by value, since the builder runs after the loop has ended.
        RaceWorld world = buildRaceWorld(s, n);
        buildRacePanels(s, *world.game);
      });
    ProfileManager::init();
    // Must be the map of "SLevel_5", which the tests start by name, because a restart goes to the
    // selected map.
    GameData::selectedMap = MAP_NAME::PARIS;
    GameData::numberEnemies = 2;
  }
  // Gives the countdown at most 600 frames. A failed ASSERT here returns from this helper only, so
  // the calling test still goes on.
  void toStartSignal() {
    for (int i = 0; i < 600 && Game::GameState() != GAME_STATE::RUNNING; ++i) frame();
    ASSERT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  }
};
}  // namespace

TEST_F(RaceWorldPanelsTest, BackKeyPausesAndResumesAndRestartRunsTheSameMapAgainThroughTheLoadingPanel) {
  start("SLevel_5");
  frame();
  Game* game = Game::find();
  ASSERT_NE(game, nullptr);
  ASSERT_NE(game->PausedWindow, nullptr);
  PauseMenu* pause = game->PausedWindow->getComponent<PauseMenu>();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->menuRenderer, game->menuRenderer) << "the panels reach the race through its display";
  EXPECT_NE(pause->menuRenderer, nullptr);
  toStartSignal();

  tapKey(KeyCode::Escape);
  ASSERT_TRUE(shown("PausedWindow"));
  EXPECT_EQ(Time::timeScale(), 0.0f);
  tapKey(KeyCode::Escape);
  EXPECT_FALSE(shown("PausedWindow")) << "back resumes the race";
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Game::gameState, GAME_STATE::RUNNING) << "the release that resumed does not pause again";
  tapKey(KeyCode::P);
  ASSERT_TRUE(shown("PausedWindow"));

  const int loads = Engine::instance().sceneLoadCount();
  click("RESTART");
  EXPECT_TRUE(shown("LoadingWindow"));
  EXPECT_EQ(LoadingScreen::sceneName, "SLevel_5");
  EXPECT_EQ(Time::timeScale(), 1.0f);
  frames(6);
  ASSERT_EQ(sceneName(), "SLevel_5");
  EXPECT_EQ(Engine::instance().sceneLoadCount(), loads + 1) << "a new race scene";
  EXPECT_FALSE(shown("PausedWindow"));
  // The replaced race was already running, so START shows that this is another race and not the
  // old one resumed.
  EXPECT_EQ(Game::GameState(), GAME_STATE::START) << "a new countdown";
  toStartSignal();
}

TEST_F(RaceWorldPanelsTest, LoseScreenCountsTheCoinsThePlayerPickedUp) {
  start("SLevel_5");
  toStartSignal();
  Game& game = *Game::find();
  ASSERT_NE(game.carManager->playerCarController, nullptr);
  game.carManager->playerCarController->dollar = 300;
  // Read before loseGame, which pays the coins into the profile.
  const int cashBefore = ProfileManager::userProfile->Cash();
  game.loseGame();
  frame();
  ASSERT_TRUE(shown("FailedWindow"));
  // The lost race itself pays nothing, so the reward is the 300 coins alone: 0 + 300.
  EXPECT_EQ(panelText("FailedWindow", "m_TextReward"), "300$");
  EXPECT_EQ(panelText("FailedWindow", "m_TxtCash"), std::to_string(cashBefore + 300));
  EXPECT_EQ(panelText("FailedWindow", "m_TextRank"), std::to_string(game.carManager->getOrder(0)));
  // The race is lost right at the start signal, before a lap is completed.
  EXPECT_EQ(panelText("FailedWindow", "m_TextLaps"), "0");
  click("NEXT");
  EXPECT_TRUE(shown("LoadingWindow"));
  EXPECT_TRUE(runUntilScene("CareerMod", 1));
}
