// The career screen: where the carousel opens, how it slides, what each tile shows and what
// playing a level writes.
#include <gtest/gtest.h>

#include <cmath>

#include "career_fixture.h"
#include "menus/career_levels.h"
#include "menus/career_mod.h"
#include "menus/show_or_hide_later.h"
#include "platform/ui/animator.h"

namespace {

// Drives the real career scene through its buttons, keys and direct calls, and reads the result
// from the tiles, the static GameData and the saved profile. The carousel shows three of the 36
// tiles at a time, and the level numbers wrap at both ends. Most tests prepare the profile, open
// the screen on a chosen level and then slide or play. Timing matters: a slide changes the index
// at once but swaps the outer tiles later, and a second slide too soon is refused.
class CareerTest : public CareerScreenTest {
 protected:
  CareerMod& screen() { return *CareerMod::Instance; }
  GameObject* tile(int level) { return screen().Maps[static_cast<size_t>(level)]; }
  MapCM& map(int level) { return *tile(level)->getComponent<MapCM>(); }
  // The slot is read from the tile's animator: 1 is left, 2 the centre and 3 right.
  int slotOf(int level) { return tile(level)->getComponent<Animator>()->getInteger(CAROUSEL_PARAMETER); }
  // The shown tiles as "level:slot", in level order.
  std::string shownTiles() {
    // Each entry ends with a space, the last one too, so the expected strings need it as well.
    std::string s;
    for (int i = 0; i < CareerLevels::COUNT; ++i)
      if (tile(i)->activeSelf()) s += std::to_string(i) + ":" + std::to_string(slotOf(i)) + " ";
    return s;
  }
  // The selected map has to be set before the screen opens, as that is when the carousel picks its
  // centre. Tests that set stars or coins first rely on them surviving the second loadProfiles()
  // made here.
  void openWithSelectedMap(int selected) {
    loadProfiles();
    user().setSelectedMap(selected);
    open("CareerMod");
  }
  // The guard measures from a last slide at 0.3 s of the game clock, which restarts with each
  // test; wait until a slide is accepted.
  void waitForSlide() { seconds(1.0f); }
};

// Folding is not a plain remainder: 500 % 36 would be 32, yet 500 opens on level 0 just as 36
// does. A value of -1 opens on the last level, 35, with level 0 to its right.
TEST_F(CareerTest, OpensOnTheLastLevelPlayedFoldedIntoTheLevels) {
  struct Case {
    int selected;
    std::string shown;
  } cases[] = {
      {0, "0:2 1:3 35:1 "},   {20, "19:1 20:2 21:3 "}, {36, "0:2 1:3 35:1 "},
      {500, "0:2 1:3 35:1 "}, {-1, "0:3 34:1 35:2 "},
  };
  for (const Case& c : cases) {
    openWithSelectedMap(c.selected);
    EXPECT_EQ(shownTiles(), c.shown) << "SelectedMap " << c.selected;
    // Being interactable depends on the slot, not on the lock: level 20 has no star before it
    // here, yet its play button must be interactable in the centre.
    EXPECT_TRUE(child(tile(screen().index), "BtnPlay")->getComponent<Button>()->interactable());
    EXPECT_FALSE(child(tile(screen().previndex), "BtnPlay")->getComponent<Button>()->interactable());
    EXPECT_FALSE(child(tile(screen().nextindex), "BtnLock")->getComponent<Button>()->interactable());
  }
}

TEST_F(CareerTest, SlidesWrapAroundAndTheLeavingTileGoesAfterTheSwap) {
  openWithSelectedMap(35);
  waitForSlide();
  clickOn(scene().find("BtnRight"));
  EXPECT_EQ(screen().index, 0);
  EXPECT_EQ(screen().previndex, 35);
  EXPECT_EQ(screen().nextindex, 1);
  // Within the swap delay the old left tile is still up and the new right one not yet.
  EXPECT_TRUE(tile(34)->activeSelf());
  EXPECT_FALSE(tile(1)->activeSelf());
  seconds(0.35f);
  EXPECT_EQ(shownTiles(), "0:2 1:3 35:1 ");
  // With the 0.35 s above, this puts the second slide past the guard; sooner, the click would be
  // ignored.
  seconds(0.4f);
  clickOn(scene().find("BtnLeft"));
  seconds(0.4f);
  EXPECT_EQ(shownTiles(), "0:3 34:1 35:2 ");
}

// The guard lies between 0.5 s and 0.65 s. The last slide comes 0.65 s after the accepted one but
// only 0.15 s after the refused one, so a refused slide must not restart the wait.
TEST_F(CareerTest, SecondSlideWithinGuardIsIgnored) {
  openWithSelectedMap(5);
  waitForSlide();
  screen().SlideToRight();
  seconds(0.5f);
  screen().SlideToRight();
  EXPECT_EQ(screen().index, 6);
  seconds(0.15f);
  screen().SlideToLeft();
  EXPECT_EQ(screen().index, 5);
}

TEST_F(CareerTest, TilesShowRewardsModeAndStars) {
  loadProfiles();
  user().MapProfile()[2].setLastReward(2);
  struct Case {
    int level;
    const char* p1;
    const char* p2;
    const char* p3;
    const char* mode;
    int stars;
  } cases[] = {
      {0, "1200", "600", "250", "NORMAL", 0},
      {2, "2000", "1200", "520", "CHECK POINT", 2},
      {3, "3500", "1500", "700", "TIME TRIAL", 0},
      {34, "3000", "1200", "520", "CHECK POINT", 0},
  };
  for (const Case& c : cases) {
    openWithSelectedMap(c.level);
    MapCM& m = map(c.level);
    EXPECT_EQ(m.txtP1->text, c.p1) << c.level;
    EXPECT_EQ(m.txtP2->text, c.p2) << c.level;
    EXPECT_EQ(m.txtP3->text, c.p3) << c.level;
    EXPECT_EQ(m.modeLabel->text, c.mode) << c.level;
    int marks = 0;
    // Counts the star objects switched on; which of them are on is not checked.
    for (GameObject* s : m.stras) marks += s->activeSelf() ? 1 : 0;
    EXPECT_EQ(marks, c.stars) << c.level;
  }
}

// Calls the rule directly with the level, the star total and the stars on the level before.
// Messages count levels from 1, so index 10 names "level 10", which is index 9. At a star gate
// only the total counts: level 27 needs 27 x 3 = 81, and 80 is refused despite 3 stars on level
// 26.
TEST_F(CareerTest, LockRulesAndMessages) {
  const std::string starsNeeded = "You have to get 3 stars at all lower level to play this!";
  struct Case {
    const char* what;
    int level;
    int playerStars;
    int previousStars;
    bool locked;
    std::string message;
  } cases[] = {
      {"first level", 0, 0, 0, false, ""},
      {"second level fresh", 1, 0, 0, true, "You have to finish level 1 to play this!"},
      {"second level after a win", 1, 1, 1, false, ""},
      {"star gate short", 4, 11, 3, true, starsNeeded},
      {"star gate met without level 3", 4, 12, 0, false, ""},
      {"later star gate", 27, 80, 3, true, starsNeeded},
      {"after the gates", 10, 0, 1, false, ""},
      {"after the gates fresh", 10, 40, 0, true, "You have to finish level 10 to play this!"},
  };
  for (const Case& c : cases) {
    CareerLevels::LockState s = CareerLevels::lockState(c.level, c.playerStars, c.previousStars);
    EXPECT_EQ(s.locked, c.locked) << c.what;
    EXPECT_EQ(s.message, c.message) << c.what;
  }
}

TEST_F(CareerTest, TileRefreshesItsLockWhenShownAgain) {
  openWithSelectedMap(0);
  EXPECT_TRUE(map(1).isLocked());
  EXPECT_FALSE(isShown(map(1).btnPlay));
  EXPECT_TRUE(isShown(map(1).btnLock));
  // Won elsewhere while the tile is up: it shows the change the next time it enters.
  user().MapProfile()[0].setLastReward(1);
  // The lock is a state taken when the tile was shown, not read live from the profile.
  EXPECT_TRUE(map(1).isLocked());
  waitForSlide();
  // Sliding left centres level 35 and shows 34, 35 and 0, which hides tile 1. The next slide
  // brings it back on the right, where it refreshes, and the third centres it. Each 0.7 s wait
  // outlasts both the swap and the guard.
  screen().SlideToLeft();
  seconds(0.7f);
  screen().SlideToRight();
  seconds(0.7f);
  screen().SlideToRight();
  seconds(0.7f);
  EXPECT_EQ(screen().index, 1);
  EXPECT_FALSE(map(1).isLocked());
  EXPECT_TRUE(isShown(map(1).btnPlay));
}

TEST_F(CareerTest, LockedLevelShowsItsMessageAndClosesAgain) {
  openWithSelectedMap(1);
  // Level 1 is opened in the centre because the lock button of a side tile takes no clicks.
  clickOn(map(1).btnLock);
  ASSERT_TRUE(isShown(screen().AlertWindow));
  EXPECT_EQ(map(1).txtMessage->text, "You have to finish level 1 to play this!");
  clickOn(child(screen().AlertWindow, "Panel/BtnOk"));
  EXPECT_FALSE(isShown(screen().AlertWindow));
  EXPECT_EQ(GameData::level, -1);  // nothing was played
}

TEST_F(CareerTest, PlayingWritesTheLevelsRaceAndKeepsOtherModesLimits) {
  loadProfiles();
  for (int i = 0; i < 36; ++i) user().MapProfile()[static_cast<size_t>(i)].setLastReward(3);
  // The total is worked out from the levels' stars, so this follows the loop. Level 5 needs 15 of
  // them to open.
  user().calculateStar();
  openWithSelectedMap(1);  // CHINA, NORMAL, 3 laps, 5 opponents
  map(1).OnClick("PLAY");
  EXPECT_EQ(GameData::selectedMap, MAP_NAME::CHINA);
  EXPECT_EQ(GameData::selectedMode, GAME_MODE::NORMAL);
  EXPECT_EQ(GameData::numberRaces, 3);
  EXPECT_EQ(GameData::numberEnemies, 5);
  EXPECT_EQ(GameData::level, 1);
  EXPECT_EQ(LoadingScreen::sceneName, "Buy");
  EXPECT_TRUE(isShown(map(1).LoadingWindow));

  // Opening again drops the pending load of "Buy" but leaves GameData as it was, which is what
  // lets the laps of level 1 be checked after level 5 is played.
  openWithSelectedMap(5);  // NEVADA, TIME_TRIAL, 90 s, 3 opponents
  map(5).OnClick("PLAY");
  EXPECT_EQ(GameData::selectedMap, MAP_NAME::NEVADA);
  EXPECT_EQ(GameData::selectedMode, GAME_MODE::TIME_TRIAL);
  EXPECT_EQ(GameData::duration, 90.0f);
  EXPECT_EQ(GameData::numberEnemies, 3);
  EXPECT_EQ(GameData::numberRaces, 3);        // the NORMAL level's laps stay
  EXPECT_EQ(GameData::numberCheckpoints, 4);  // never written yet

  openWithSelectedMap(34);  // NEVADA, CHECK_POINT, 150 s, 9 checkpoints, 2 opponents
  map(34).OnClick("PLAY");
  EXPECT_EQ(GameData::selectedMode, GAME_MODE::CHECK_POINT);
  EXPECT_EQ(GameData::duration, 150.0f);
  EXPECT_EQ(GameData::numberCheckpoints, 9);
  EXPECT_EQ(GameData::numberEnemies, 2);
  EXPECT_EQ(GameData::level, 34);

  // The level to open on is saved at once.
  restartProcess();
  // No screen is opened after the restart, so the 34 can only come from the store.
  loadProfiles();
  EXPECT_EQ(user().SelectedMap(), 34);
}

TEST_F(CareerTest, PlayFromASideTileDoesNothing) {
  openWithSelectedMap(3);
  loadProfiles();
  // Calling the handler directly goes past the button's interactable flag, so the handler itself
  // has to refuse the tiles on both sides of level 3.
  map(4).OnClick("PLAY");
  map(2).OnClick("PLAY");
  EXPECT_EQ(GameData::level, -1);
  EXPECT_FALSE(isShown(screen().LoadingWindow));
  map(3).OnClick("UNKNOWN");
  screen().OnClick("");
  screen().OnClick("NOPE");
  EXPECT_FALSE(isShown(screen().LoadingWindow));
}

TEST_F(CareerTest, ScreenButtonsHandOverToTheirScenes) {
  struct Case {
    const char* button;
    const char* scene;
  } cases[] = {{"BtnQuickRace", "QuickRace"},
               {"BtnSetting", "Setting"},
               {"BtnAchievements", "Achievement"},
               {"BtnShop", "Showroom"},
               {"BtnBack", "MainMenu"}};
  for (const Case& c : cases) {
    openWithSelectedMap(0);
    // Counted after the screen is open, so that only the calls made from the click onwards add to
    // it.
    const int adsBefore = Ads::callCount();
    clickOn(scene().find(c.button));
    // The target scene is named as soon as the click is handled; the load itself finishes in
    // runUntilScene().
    EXPECT_EQ(LoadingScreen::sceneName, c.scene);
    EXPECT_TRUE(runUntilScene(c.scene)) << c.button;
    if (std::string(c.scene) == "QuickRace") {
      EXPECT_GE(Ads::callCount(), adsBefore + 2);  // preload, show
    }
  }
  openWithSelectedMap(0);
  tapKey(KeyCode::Escape);
  EXPECT_TRUE(runUntilScene("MainMenu"));
}

TEST_F(CareerTest, KeysReachTheCentrePlayButtonButNeverTheSideTiles) {
  openWithSelectedMap(0);
  Button* target = child(tile(0), "BtnPlay")->getComponent<Button>();
  UiSystem& ui = scene().system<UiSystem>();
  auto centre = [&](Selectable* s) {
    UiGeometry g;
    ui.geometryOf(s->gameObject(), g);
    return g.screen().center();
  };
  tapKey(KeyCode::DownArrow);  // the focus appears
  // The limit of 20 steps ends the walk if the focus circles without reaching the target; the
  // assertion after the loop tells the two endings apart.
  for (int step = 0; step < 20 && UiFocus::focused() != target; ++step) {
    Selectable* at = UiFocus::focused();
    ASSERT_NE(at, nullptr);
    for (int side : {1, 35}) {
      EXPECT_NE(at, child(tile(side), "BtnPlay")->getComponent<Button>());
      EXPECT_NE(at, child(tile(side), "BtnLock")->getComponent<Button>());
    }
    // Steps along the axis with the larger distance. Screen y grows downwards, so an offset of
    // (30, 80) presses the down arrow and (-90, 20) the left one.
    Vector2 d = centre(target) - centre(at);
    if (std::abs(d.x) > std::abs(d.y))
      tapKey(d.x > 0 ? KeyCode::RightArrow : KeyCode::LeftArrow);
    else
      tapKey(d.y > 0 ? KeyCode::DownArrow : KeyCode::UpArrow);
  }
  ASSERT_EQ(UiFocus::focused(), target);
  tapKey(KeyCode::Return);
  EXPECT_TRUE(runUntilScene("Buy"));
  EXPECT_EQ(GameData::level, 0);
}

TEST_F(CareerTest, CoinsStarsAndMusicFromTheProfile) {
  loadProfiles();
  user().setCash(12345);
  user().MapProfile()[0].setLastReward(3);
  user().MapProfile()[1].setLastReward(2);
  // Brings the stored total up to 3 + 2 = 5, the number the label shows.
  user().calculateStar();
  ProfileManager::setttings->setMusicVolume(40);
  openWithSelectedMap(0);
  EXPECT_EQ(screen().m_TxtCash->text, "12345");
  EXPECT_EQ(screen().m_TxtStar->text, "5");
  EXPECT_TRUE(screen().audioSource->isPlaying());
  // The profile keeps volume as a percentage and the audio source as a fraction: 40 becomes 0.4.
  EXPECT_FLOAT_EQ(screen().audioSource->volume(), 0.4f);
}

}  // namespace
