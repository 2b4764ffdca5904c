// The display frame: panels made at race start, the stretched reference space, the draw order,
// the states it shows in and the pause keys.
#include <algorithm>

#include "hud_fixture.h"

namespace {

// Index of the first recorded call with this picture; calls.size() when none.
size_t firstIndexOf(const std::vector<HudDrawCall>& calls, const std::shared_ptr<ImageSource>& image) {
  auto it = std::find_if(calls.begin(), calls.end(), [&](const HudDrawCall& c) { return c.image == image.get(); });
  return static_cast<size_t>(it - calls.begin());
}

TEST_F(HudTest, RaceStartGivesTheDisplayItsPanelsOverTheCarManager) {
  buildRace();
  ASSERT_NE(menu->getPlayMenu(), nullptr);
  ASSERT_NE(menu->getInfoRenderer(), nullptr);
  EXPECT_EQ(playMenu().carManager, game->carManager.get());
  EXPECT_EQ(manager().carList.size(), 6u);
  EXPECT_FALSE(GUI::useGUILayout());
}

TEST_F(HudTest, RectanglesComeFromThePictureSizes) {
  buildRace();
  pass();
  const struct { std::shared_ptr<ImageSource> image; Rect at; } cases[] = {
      {menu->topMenu, {139, 0, 521, 92}},  // (800 - 521) / 2, the fraction dropped
      {menu->speedMeter, {336, 25, 127, 112}},
      {menu->posImage, {160, 20, 40, 28}},
      {menu->lapImage, {580, 20, 42, 30}},
      {menu->nitroBar, {0, 0, 260, 18}},  // inside the gauge's clip group
      {menu->miniMap, {530, 100, 200, 140}},
      {menu->brakeUp, {10, 330, 120, 124}},
      {menu->nitroUp, {650, 330, 128, 128}},
      {menu->pauseUp, {50, 10, 64, 64}},  // the up picture's width, the down picture's height
  };
  for (const auto& c : cases) {
    auto draws = drawsOf(c.image);
    ASSERT_EQ(draws.size(), 1u) << c.at.x << ", " << c.at.y;
    EXPECT_EQ(draws[0].position, c.at);
  }
  EXPECT_EQ(info().nitroBarPos, Rect(270, 0, 0, 18));  // the car starts with an empty gauge
  EXPECT_EQ(playMenu().respawnButton.bound, Rect(319, 350, 161, 64));
  EXPECT_EQ(playMenu().brakeEventPos, Rect(0, 200, 300, 240));
  EXPECT_EQ(playMenu().nitroEventPos, Rect(560, 200, 300, 240));
  EXPECT_FLOAT_EQ(playMenu().tempWidth, 0.5f);
  EXPECT_FLOAT_EQ(playMenu().tempHeight, 0.5f);
}

TEST_F(HudTest, ControlsAndMinimapDrawFirstAndTheRaceInformationOverThem) {
  buildRace();
  pass();
  const size_t miniMap = firstIndexOf(calls, menu->miniMap);
  const size_t player = firstIndexOf(calls, menu->playerIndicator);
  const size_t enemy = firstIndexOf(calls, menu->enemyIndicator);
  const size_t pause = firstIndexOf(calls, menu->pauseUp);
  const size_t brake = firstIndexOf(calls, menu->brakeUp);
  const size_t nitro = firstIndexOf(calls, menu->nitroUp);
  const size_t top = firstIndexOf(calls, menu->topMenu);
  ASSERT_LT(top, calls.size());
  EXPECT_EQ(miniMap, 0u);
  EXPECT_LT(miniMap, enemy);
  EXPECT_LT(enemy, player) << "the player's marker over the opponents'";
  EXPECT_LT(player, pause);
  EXPECT_LT(pause, brake);
  EXPECT_LT(brake, nitro);
  EXPECT_LT(nitro, top);
  for (size_t i = 0; i < top; ++i) EXPECT_NE(calls[i].kind, HudDrawCall::Kind::Label) << i;
}

TEST_F(HudTest, DisplayShowsOnlyDuringTheCountdownAndTheRace) {
  buildRace();
  menu->setPlayerOrder(4);
  for (GAME_STATE state : {GAME_STATE::PAUSE, GAME_STATE::WIN, GAME_STATE::LOSE}) {
    Game::gameState = state;
    pass();
    EXPECT_TRUE(calls.empty()) << static_cast<int>(state);
  }
  for (GAME_STATE state : {GAME_STATE::START, GAME_STATE::RUNNING}) {
    Game::gameState = state;
    pass();
    EXPECT_TRUE(drawn(menu->topMenu)) << static_cast<int>(state);
    EXPECT_EQ(labelAt(info().orderPos).text, "4/6");  // kept while hidden
  }
}

struct ScreenSize {
  int w, h;
};

class ScaledScreenTest : public HudTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(ScaledScreenTest, DrawingAndTouchesStretchAlike) {
  buildRace();
  startRace();
  // The window takes its size once the race runs (a resize): the next pass follows it.
  screenWidth = GetParam().w;
  screenHeight = GetParam().h;
  pass();
  const float sx = static_cast<float>(screenWidth) / 800.0f, sy = static_cast<float>(screenHeight) / 480.0f;
  const Matrix4x4& m = GUI::matrix();
  // One scale both ways: round buttons stay round on a wide screen.
  EXPECT_FLOAT_EQ(m.at(0, 0), std::min(sx, sy));
  EXPECT_FLOAT_EQ(m.at(1, 1), std::min(sx, sy));
  EXPECT_FLOAT_EQ(m.at(0, 3), 0);
  EXPECT_FLOAT_EQ(m.at(1, 3), 0);
  EXPECT_FLOAT_EQ(MenuRenderer::SCALE.x, 1 / sx);
  EXPECT_FLOAT_EQ(MenuRenderer::SCALE.y, 1 / sy);

  // The brake area's inside corner, in this screen's pixels.
  touchAt(1, TouchPhase::Began, 299, 439);
  pass();
  EXPECT_TRUE(manager().isBrake);
  touchAt(1, TouchPhase::Ended, 299, 439);
  pass();
  EXPECT_FALSE(manager().isBrake);

  // The pause button's middle, tapped in this screen's pixels.
  tap(82, 42);
  for (int i = 0; i < 20 && Game::GameState() == GAME_STATE::RUNNING; ++i) pass();
  EXPECT_EQ(Game::GameState(), GAME_STATE::PAUSE);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaledScreenTest,
                         ::testing::Values(ScreenSize{800, 480}, ScreenSize{1600, 960}, ScreenSize{1024, 480}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

TEST_F(HudTest, PauseKeysReleasedPauseARunningRaceOnly) {
  buildRace();
  for (KeyCode key : {KeyCode::Escape, KeyCode::P, KeyCode::JoystickStart}) {
    input.key(key) = true;
    frame();
    input.key(key) = false;
    frame();
    EXPECT_EQ(Game::GameState(), GAME_STATE::START) << static_cast<int>(key);
  }
  startRace();
  for (KeyCode key : {KeyCode::Escape, KeyCode::P, KeyCode::JoystickStart}) {
    SCOPED_TRACE(static_cast<int>(key));
    input.key(key) = true;
    frame();
    EXPECT_EQ(Game::GameState(), GAME_STATE::RUNNING);  // held is not released
    input.key(key) = false;
    frame();
    EXPECT_EQ(Game::GameState(), GAME_STATE::PAUSE);
    EXPECT_TRUE(pausedWindow->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(drawn(menu->topMenu));  // the pass that paused still draws
    pass();
    EXPECT_TRUE(calls.empty());  // the pause panel is a screen of its own
    game->resumeGame();
  }
}

}  // namespace

TEST_F(HudTest, WideScreenKeepsCornerPiecesInTheirCorners) {
  buildRace();
  screenWidth = 1600;
  screenHeight = 480;
  pass();  // 1 pixel a unit, 800 spare units across
  struct Case {
    Rect reference;
    float expectedX;
  };
  const Case cases[] = {
      {{10, 330, 128, 128}, 10},     // brake, lower left: stays at the left edge
      {{650, 330, 128, 128}, 1450},  // nitro, lower right: moves to the right edge
      {{336, 25, 128, 112}, 736},    // the dial, centred: stays centred
  };
  for (const Case& c : cases) {
    const Rect r = HudDraw::placed(c.reference);
    EXPECT_FLOAT_EQ(r.x, c.expectedX);
    EXPECT_FLOAT_EQ(r.y, c.reference.y) << "no spare room up and down";
    EXPECT_FLOAT_EQ(r.width, c.reference.width);
  }
  screenWidth = 800;
  pass();
  EXPECT_FLOAT_EQ(HudDraw::placed({650, 330, 128, 128}).x, 650) << "an 800 x 480 screen has no spare room";
}
