// The win, lose and pause panels of a race: what they show and where their buttons go.
#include "menus/main_menu_ads.h"
#include "result_fixture.h"

namespace {
// The panel's texts exactly as drawn, for example "1:1" for 61 seconds and "800$" for the reward.
struct Expected {
  const char* rank;
  const char* laps;
  const char* time;
  const char* reward;
};

void expectTexts(const Expected& e, const std::string& what) {
  // find returns only active objects here, so whichever panel is open is read. With neither open
  // the lose panel's hidden texts are compared, which is why the caller checks the open panel
  // first.
  const char* panel = Engine::instance().scene().find("CompleteWindow") ? "CompleteWindow" : "FailedWindow";
  EXPECT_EQ(panelText(panel, "m_TextRank"), e.rank) << what;
  EXPECT_EQ(panelText(panel, "m_TextLaps"), e.laps) << what;
  EXPECT_EQ(panelText(panel, "m_TextTime"), e.time) << what;
  EXPECT_EQ(panelText(panel, "m_TextReward"), e.reward) << what;
  // Cash and stars are compared with the live profile, not a fixed number, because they carry over
  // from one case to the next.
  EXPECT_EQ(panelText(panel, "m_TxtCash"), std::to_string(ProfileManager::userProfile->Cash())) << what;
  EXPECT_EQ(panelText(panel, "m_TxtStar"), std::to_string(ProfileManager::userProfile->Star())) << what;
}
}  // namespace

TEST_F(ResultTest, WinAndLoseScreensShowTheRaceThatWasRun) {
  // A negative lapsLeft means the player drove past the last lap. Normal races cap the count, so 3
  // laps with -1 left show "3", while the time trial shows 3 - (-2) = "5". Career levels that
  // already have stars show 40 percent of the reward, 1700 as "680$" and 550 as "220$"; the quick
  // races show it in full.
  struct Case {
    const char* what;
    int level, storedStars;
    GAME_MODE mode;
    int laps;
    bool win;
    int place, lapsLeft, reward;
    float clock;
    Expected shown;
  } cases[] = {
      {"quick normal race won", -1, 0, GAME_MODE::NORMAL, 3, true, 1, -1, 800, 61.5f, {"1", "3", "1:1", "800$"}},
      {"career level won again", 4, 2, GAME_MODE::NORMAL, 2, true, 2, -1, 1700, 5.2f, {"2", "2", "0:5", "680$"}},
      {"career time trial lost", 7, 1, GAME_MODE::TIME_TRIAL, 3, false, 5, -2, 550, 64.0f, {"5", "5", "1:4", "220$"}},
      {"quick checkpoint lost", -1, 0, GAME_MODE::CHECK_POINT, 4, false, 6, 3, 0, 1.0f, {"6", "1", "0:1", "0$"}},
  };
  for (const Case& c : cases) {
    GameData::resetToInitialValues();
    GameData::level = c.level;
    GameData::selectedMode = c.mode;
    GameData::numberRaces = c.laps;
    GameData::duration = 300;
    // Five opponents and the player make six cars, which the case in sixth place needs: standings
    // swaps the player into that position without a range check.
    GameData::numberEnemies = 5;
    // Quick races have level -1, which would turn into a huge index here.
    if (c.level >= 0) ProfileManager::userProfile->MapProfile()[static_cast<size_t>(c.level)].setLastReward(c.storedStars);
    Game& game = race(c.clock);
    // The panel shows whole seconds, so the clock may pass the wanted time by only a little: 64.0
    // must still read "1:4".
    ASSERT_LT(game.DeltaTime(), c.clock + 0.05f) << c.what;
    // Set after the last frame of driving and with no frame before the verdict, since a running
    // race would rank the cars again.
    standings(game, c.place, c.lapsLeft);
    game.setReward(c.reward);
    if (c.win)
      game.mywin();
    else
      game.loseGame();
    EXPECT_TRUE(panelShown(c.win ? "CompleteWindow" : "FailedWindow")) << c.what;
    EXPECT_FALSE(panelShown(c.win ? "FailedWindow" : "CompleteWindow")) << c.what;
    expectTexts(c.shown, c.what);
  }
}

TEST_F(ResultTest, TheWinScreenShowsThePlaceTheVerdictWasGivenOn) {
  GameData::resetToInitialValues();
  GameData::numberRaces = 1;
  GameData::numberEnemies = 5;
  Game& game = race(1.0f);
  // Third place with -1 laps left is a finished race, and third place pays the 600 checked below.
  standings(game, 3, -1);  // over the line in third place
  game.carManager->checkGameOverCondition();
  ASSERT_EQ(game.Reward(), 600);
  // The finishing view goes on ranking the cars: the finished player moves up to first.
  while (Game::GameState() == GAME_STATE::RUNNING && Time::timeSinceLevelLoad() < 30) frame();
  ASSERT_TRUE(panelShown("CompleteWindow"));
  // Shows that the live ranking really has changed. Otherwise a "3" on the panel could just be the
  // current order and not the place kept from the verdict.
  EXPECT_EQ(game.carManager->getOrder(0), 1);
  EXPECT_EQ(panelText("CompleteWindow", "m_TextRank"), "3") << "the place that was paid";
}

TEST_F(ResultTest, RestartReloadsTheSameRaceThroughTheLoadingPanel) {
  // Values unlike a quick race's, so that a restart that reset any of them would be noticed.
  GameData::selectedMap = MAP_NAME::NEVADA;
  GameData::selectedMode = GAME_MODE::TIME_TRIAL;
  GameData::level = 12;
  GameData::duration = 90;
  GameData::numberEnemies = 3;
  GameData::isNitroFull = true;
  struct Case {
    const char* panel;
    bool pause;
    bool win;
  } cases[] = {{"CompleteWindow", false, true}, {"FailedWindow", false, false}, {"PausedWindow", true, false}};
  for (const Case& c : cases) {
    Game& game = race(2);
    // Counted after race(), which loads a scene itself, so the restart alone accounts for the one
    // extra load.
    const int loads = Engine::instance().sceneLoadCount();
    if (c.pause)
      game.pauseGame();
    else if (c.win)
      game.mywin();
    else
      game.loseGame();
    ASSERT_TRUE(panelShown(c.panel));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    click("RESTART");
    EXPECT_EQ(Time::timeScale(), 1.0f) << c.panel << ": before the next scene loads";
    EXPECT_EQ(LoadingScreen::sceneName, "SLevel_3") << c.panel;
    EXPECT_TRUE(panelShown("LoadingWindow")) << c.panel;
    // The old race is still the current scene while the loading panel is up. The new one has the
    // same name, so only the load count below tells them apart.
    EXPECT_EQ(sceneName(), "SLevel_3");
    frames(8);
    ASSERT_EQ(sceneName(), "SLevel_3");
    EXPECT_EQ(Engine::instance().sceneLoadCount(), loads + 1) << c.panel << ": a new race";
    EXPECT_FALSE(panelShown(c.panel));
    EXPECT_EQ(GameData::level, 12);
    EXPECT_EQ(GameData::selectedMode, GAME_MODE::TIME_TRIAL);
    EXPECT_EQ(GameData::duration, 90.0f);
    EXPECT_EQ(GameData::numberEnemies, 3);
    EXPECT_TRUE(GameData::isNitroFull) << "bought boosts apply again";
    // Three opponents and the player. The game is looked up again because the earlier reference
    // belonged to the scene that was replaced.
    EXPECT_EQ(Game::find()->carManager->carList.size(), 4u) << "the same field of opponents";
  }
}

TEST_F(ResultTest, NextAndHomeGoWhereTheyShouldWithTimeRunningAgain) {
  struct Case {
    const char* panel;
    const char* button;
    const char* scene;
    // True when the button opens the loading panel and hands it the scene's name. NEXT after a win
    // is the one case that loads its scene directly.
    bool throughPanel;
  } cases[] = {{"CompleteWindow", "NEXT", "CareerMod", false}, {"FailedWindow", "NEXT", "CareerMod", true},
               {"CompleteWindow", "HOME", "MainMenu", true},   {"FailedWindow", "HOME", "MainMenu", true},
               {"PausedWindow", "HOME", "MainMenu", true}};
  for (const Case& c : cases) {
    const std::string what = std::string(c.panel) + " " + c.button;
    Game& game = race(1);
    const std::string panel = c.panel;
    if (panel == "PausedWindow")
      game.pauseGame();
    else if (panel == "CompleteWindow")
      game.mywin();
    else
      game.loseGame();
    ASSERT_TRUE(panelShown(c.panel)) << what;
    // A marker no button writes: the direct route must leave it alone, and the others must replace
    // it.
    LoadingScreen::sceneName = "nowhere";
    click(c.button);
    EXPECT_EQ(Time::timeScale(), 1.0f) << what;
    EXPECT_EQ(panelShown("LoadingWindow"), c.throughPanel) << what;
    EXPECT_EQ(LoadingScreen::sceneName, c.throughPanel ? c.scene : "nowhere") << what;
    EXPECT_TRUE(runUntilScene(c.scene, 1)) << what;
  }
}

TEST_F(ResultTest, LeavingFlushesTheStore) {
  Game& game = race(1);
  game.loseGame();
  // Set after loseGame, so the race's payout cannot alter the amount expected from disk.
  ProfileManager::userProfile->setCash(4321);  // a change not yet on disk
  click("HOME");
  restartProcess();
  ProfileManager::init();
  EXPECT_EQ(ProfileManager::userProfile->Cash(), 4321);
}

TEST_F(ResultTest, PauseShowsFreshCountsAndResumeGoesOnWithTheRace) {
  Game& game = race(1);
  ProfileManager::userProfile->setCash(100);
  game.pauseGame();
  ASSERT_TRUE(panelShown("PausedWindow"));
  EXPECT_EQ(panelText("PausedWindow", "m_TxtCash"), "100");
  click("RESUME");
  EXPECT_FALSE(panelShown("PausedWindow"));
  EXPECT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  const float clock = game.DeltaTime();
  // Half a second is run but only 0.4 is asked for, which leaves room for the length of a frame.
  seconds(0.5f);
  EXPECT_GT(game.DeltaTime(), clock + 0.4f) << "the race clock runs again";

  ProfileManager::userProfile->setCash(250);
  game.pauseGame();
  ASSERT_TRUE(panelShown("PausedWindow"));
  EXPECT_EQ(panelText("PausedWindow", "m_TxtCash"), "250") << "a second pause shows fresh counts";
  restartProcess();  // RESUME flushed; the 250 of the second pause was never saved
  ProfileManager::init();
  EXPECT_EQ(ProfileManager::userProfile->Cash(), 100);
}

TEST_F(ResultTest, UnhandledActionsLeaveTheScreenOpen) {
  // Actions a panel does not handle, including some that work on another panel. The lower-case
  // "next" shows that names are matched by case, and the empty one that a nameless action does
  // nothing.
  struct Case {
    const char* panel;
    std::vector<std::string> actions;
  } cases[] = {{"CompleteWindow", {"RATE", "RESUME", "MORE", "", "next"}},
               {"FailedWindow", {"RATE", "RESUME", "MORE", "BACK"}},
               {"PausedWindow", {"RATE", "MORE", "NEXT", ""}}};
  for (const Case& c : cases) {
    Game& game = race(1);
    const std::string panel = c.panel;
    if (panel == "PausedWindow")
      game.pauseGame();
    else if (panel == "CompleteWindow")
      game.mywin();
    else
      game.loseGame();
    // All three panels are reached through RaceScreen, and OnClick is called directly so that no
    // button with such an action is needed.
    RaceScreen* screen = scene().find(c.panel)->getComponent<RaceScreen>();
    ASSERT_NE(screen, nullptr);
    for (const std::string& a : c.actions) screen->OnClick(a);
    // Ten frames give a load that was wrongly begun time to show itself.
    frames(10);
    EXPECT_TRUE(panelShown(c.panel)) << c.panel;
    EXPECT_FALSE(panelShown("LoadingWindow")) << c.panel;
    EXPECT_EQ(Time::timeScale(), 0.0f) << c.panel;
    EXPECT_EQ(sceneName(), GameData::raceSceneName(GameData::selectedMap));
  }
}

TEST_F(ResultTest, PanelsAskForAnInterstitialEachTimeTheyAreShown) {
  Game& game = race(1);
  logLines.clear();
  game.pauseGame();
  frame();
  EXPECT_TRUE(logged("interstitial load " CIRCUITSIX_INTERSTITIAL_AD_UNIT)) << "made and loaded once it runs";
  EXPECT_TRUE(logged("network show interstitial"));
  click("RESUME");
  // The first pause logged an "interstitial load" line, which would make the last expectation fail
  // if it were kept.
  logLines.clear();
  game.pauseGame();
  frame();
  EXPECT_TRUE(logged("network preload interstitial"));
  EXPECT_TRUE(logged("network show interstitial"));
  EXPECT_FALSE(logged("interstitial load")) << "its own interstitial is made only the first time";
}
