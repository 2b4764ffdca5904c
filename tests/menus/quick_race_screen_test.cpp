// The quick race screen: where its carousel opens (and opens again within a run), the mode
// buttons and their tints, and the fixed race a tile writes.
#include <gtest/gtest.h>

#include "career_fixture.h"
#include "menus/quick_race.h"
#include "menus/show_or_hide_later.h"
#include "platform/ui/animator.h"

namespace {

// The helpers look up QuickRace::Instance on each call instead of keeping a pointer, so they still
// reach the right screen after a test has opened the scene again.
class QuickRaceTest : public CareerScreenTest {
 protected:
  QuickRace& screen() { return *QuickRace::Instance; }
  GameObject* tile(int i) { return screen().Maps[static_cast<size_t>(i)]; }
  MapQR& map(int i) { return *tile(i)->getComponent<MapQR>(); }
  // Lists the active tiles in index order as "tile:carousel parameter", each followed by a space.
  // In "0:2 1:3 5:1 " tile 0 is in the middle with 2, tile 1 is on the right with 3 and tile 5 is
  // on the left with 1. Expected strings need the trailing space.
  std::string shownTiles() {
    std::string s;
    for (int i = 0; i < QuickRace::TILE_COUNT; ++i)
      if (tile(i)->activeSelf())
        s += std::to_string(i) + ":" +
             std::to_string(tile(i)->getComponent<Animator>()->getInteger(CAROUSEL_PARAMETER)) + " ";
    return s;
  }
  static Color tintOf(Button* b) { return b->resolvedTargetGraphic()->color; }
  // The first visit of a run, after this career level.
  void openAfterCareerLevel(int level) {
    // The last choice is class-wide and would win over the career level, so it is cleared before
    // the screen opens.
    QuickRace::lastChoice = {};
    loadProfiles();
    user().setSelectedMap(level);
    open("QuickRace");
  }
};

TEST_F(QuickRaceTest, OpensOnTheTileOfTheLastCareerLevelFoldedIntoSix) {
  // Out-of-range levels do not open on their remainder by six: 20 opens on tile 0, not 2, and -4
  // opens on the last tile, 5. Levels 3 and 5 open on their own tiles, and at 5 the right-hand
  // neighbour wraps round to tile 0.
  struct Case {
    int selected;
    const char* shown;
  } cases[] = {{20, "0:2 1:3 5:1 "}, {3, "2:1 3:2 4:3 "}, {5, "0:3 4:1 5:2 "}, {-4, "0:3 4:1 5:2 "}};
  for (const Case& c : cases) {
    openAfterCareerLevel(c.selected);
    EXPECT_EQ(shownTiles(), c.shown) << c.selected;
  }
}

TEST_F(QuickRaceTest, ChosenModeAndTileWriteTheFixedQuickRace) {
  struct Case {
    const char* modeButton;
    int tile;
    MAP_NAME map;
    GAME_MODE mode;
  } cases[] = {
      {"BtnTIMETRIAL", 4, MAP_NAME::NEWYORK, GAME_MODE::TIME_TRIAL},
      {"BtnCHECKPOINT", 0, MAP_NAME::HANOI, GAME_MODE::CHECK_POINT},
      {"BtnNORMAL", 1, MAP_NAME::CHINA, GAME_MODE::NORMAL},
      {"BtnTIMETRIAL", 2, MAP_NAME::TOKYO, GAME_MODE::TIME_TRIAL},
      {"BtnCHECKPOINT", 3, MAP_NAME::PARIS, GAME_MODE::CHECK_POINT},
      {"BtnNORMAL", 5, MAP_NAME::NEVADA, GAME_MODE::NORMAL},
  };
  for (const Case& c : cases) {
    // A career level's odd values first, to see the quick race overwrite them.
    GameData::numberRaces = 9;
    GameData::numberEnemies = 1;
    GameData::numberCheckpoints = 8;
    GameData::duration = 150;
    GameData::level = 12;
    // Opening on the tile's own level puts it in the middle, which it needs because side tiles do
    // not play.
    openAfterCareerLevel(c.tile);
    clickOn(scene().find(c.modeButton));
    clickOn(child(tile(c.tile), "BtnPlay"));
    EXPECT_EQ(GameData::selectedMap, c.map) << c.tile;
    EXPECT_EQ(GameData::selectedMode, c.mode) << c.tile;
    // These checks come before the wait for "Buy", so they see what the play click itself wrote.
    EXPECT_EQ(GameData::level, -1);
    EXPECT_EQ(GameData::numberRaces, 2);
    EXPECT_EQ(GameData::numberEnemies, 5);
    EXPECT_EQ(GameData::numberCheckpoints, 4);
    EXPECT_EQ(GameData::duration, 120.0f);
    EXPECT_TRUE(runUntilScene("Buy")) << c.tile;
  }
  // The quick race never flushes the store: the test's unsaved SelectedMap is gone after a restart.
  restartProcess();
  loadProfiles();
  // The last case set SelectedMap to 5 in memory, so a 0 here can only come from the store.
  EXPECT_EQ(user().SelectedMap(), 0);
}

TEST_F(QuickRaceTest, ModeButtonsTintTheChosenOne) {
  openAfterCareerLevel(0);
  EXPECT_EQ(tintOf(screen().btnNormal), QuickRace::CHOSEN_TINT);
  EXPECT_EQ(tintOf(screen().btnCheckPoint), QuickRace::OTHER_TINT);
  const int adsBefore = Ads::callCount();
  clickOn(scene().find("BtnTIMETRIAL"));
  EXPECT_GE(Ads::callCount(), adsBefore + 2);
  // The mode is written by the mode button's own click, before a tile is played.
  EXPECT_EQ(GameData::selectedMode, GAME_MODE::TIME_TRIAL);
  EXPECT_EQ(tintOf(screen().btnTimeTrial), QuickRace::CHOSEN_TINT);
  EXPECT_EQ(tintOf(screen().btnNormal), QuickRace::OTHER_TINT);
  EXPECT_EQ(tintOf(screen().btnCheckPoint), QuickRace::OTHER_TINT);
  EXPECT_EQ(QuickRace::OTHER_TINT, Color::fromBytes(96, 83, 83, 255));
  EXPECT_EQ(sceneName(), "QuickRace");
}

TEST_F(QuickRaceTest, OpensAgainOnTheLastCityAndModeWithinTheRun) {
  struct Case {
    const char* leaveBy;  // a tile's play or a top-bar button
    const char* to;
  } cases[] = {{"BtnPlay", "Buy"}, {"BtnSetting", "Setting"}, {"BtnCareer", "CareerMod"}};
  for (const Case& c : cases) {
    // Each way of leaving starts from tile 0, so two steps to the right must end on index 2.
    openAfterCareerLevel(0);
    seconds(1.0f);
    clickOn(scene().find("BtnRight"));
    seconds(1.0f);
    clickOn(scene().find("BtnRight"));
    seconds(0.4f);
    clickOn(scene().find("BtnCHECKPOINT"));
    // Every tile has its own "BtnPlay", so it is looked up under tile 2 and not by name in the
    // whole scene.
    GameObject* leave = std::string(c.leaveBy) == "BtnPlay" ? child(tile(2), "BtnPlay") : scene().find(c.leaveBy);
    clickOn(leave);
    ASSERT_TRUE(runUntilScene(c.to)) << c.leaveBy;
    // Opened directly, because openAfterCareerLevel would clear the last choice that is being
    // tested.
    open("QuickRace");
    EXPECT_EQ(screen().index, 2) << c.leaveBy;
    EXPECT_EQ(shownTiles(), "1:1 2:2 3:3 ") << c.leaveBy;
    EXPECT_EQ(GameData::selectedMode, GAME_MODE::CHECK_POINT) << c.leaveBy;
    EXPECT_EQ(tintOf(screen().btnCheckPoint), QuickRace::CHOSEN_TINT) << c.leaveBy;
    EXPECT_EQ(tintOf(screen().btnNormal), QuickRace::OTHER_TINT) << c.leaveBy;
  }
  // A new run opens as the career left it, in the normal mode.
  Engine::instance().resetAll();
  restartProcess();
  loadProfiles();
  open("QuickRace");
  EXPECT_EQ(screen().index, 0);
  EXPECT_EQ(GameData::selectedMode, GAME_MODE::NORMAL);
}

TEST_F(QuickRaceTest, TilesShowFixedRewardsAndTheCareerLevelsStars) {
  loadProfiles();
  // openAfterCareerLevel calls loadProfiles again, so the 2 has to survive that second call to
  // reach the tile.
  user().MapProfile()[1].setLastReward(2);
  openAfterCareerLevel(1);
  EXPECT_EQ(map(1).txtP1->text, "800");
  EXPECT_EQ(map(1).txtP2->text, "700");
  EXPECT_EQ(map(1).txtP3->text, "600");
  int marks[3] = {};
  // Counts the active star marks on the middle tile and its two neighbours. Only level 1 was given
  // stars, so the neighbours must stay at 0.
  for (int t : {0, 1, 2})
    for (GameObject* s : map(t).stras) marks[t] += s->activeSelf() ? 1 : 0;
  EXPECT_EQ(marks[0], 0);
  EXPECT_EQ(marks[1], 2);
  EXPECT_EQ(marks[2], 0);
}

TEST_F(QuickRaceTest, SlidesWrapAndSideTilesDoNotPlay) {
  openAfterCareerLevel(5);
  seconds(1.0f);
  clickOn(scene().find("BtnRight"));
  // The index wraps from 5 to 0 as soon as the click is handled, while the tiles are compared only
  // after 0.4 seconds.
  EXPECT_EQ(screen().index, 0);
  seconds(0.4f);
  EXPECT_EQ(shownTiles(), "0:2 1:3 5:1 ");
  map(1).OnClick("PLAY");
  map(5).OnClick("PLAY");
  map(0).OnClick("LOCKED");
  EXPECT_EQ(GameData::level, -1);
  // The level is -1 after a quick race is chosen too, so the map is the telling check: a play on
  // tile 1 would have written CHINA and one on tile 5 NEVADA.
  EXPECT_EQ(GameData::selectedMap, MAP_NAME::TOKYO);  // untouched
  EXPECT_FALSE(isShown(screen().LoadingWindow));
  screen().OnClick("CLOSE_ALERT");
  screen().OnClick("WHATEVER");
  EXPECT_FALSE(isShown(screen().LoadingWindow));
}

TEST_F(QuickRaceTest, ButtonsAndBackKeyLeaveForTheirScenes) {
  struct Case {
    const char* button;
    const char* scene;
  } cases[] = {
      {"BtnCareer", "CareerMod"}, {"BtnAchievements", "Achievement"}, {"BtnShop", "Showroom"}, {"BtnBack", "MainMenu"}};
  for (const Case& c : cases) {
    openAfterCareerLevel(0);
    clickOn(scene().find(c.button));
    EXPECT_TRUE(runUntilScene(c.scene)) << c.button;
  }
  openAfterCareerLevel(0);
  const int adsBefore = Ads::callCount();
  tapKey(KeyCode::Escape);
  EXPECT_GE(Ads::callCount(), adsBefore + 2);  // GameOver's interstitial
  EXPECT_TRUE(runUntilScene("MainMenu"));
}

}  // namespace
