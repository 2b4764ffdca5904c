// A fresh player's first career level from the career screen through the boosts screen to
// the race scene, and back through "NEXT" once the race has written a win.
#include <gtest/gtest.h>

#include "career_fixture.h"
#include "menus/career_mod.h"
#include "shop/buy.h"

namespace {

class CareerFlowTest : public CareerScreenTest {
 protected:
  CareerMod& career() { return *CareerMod::Instance; }
  MapCM& map(int level) { return *career().Maps[static_cast<size_t>(level)]->getComponent<MapCM>(); }
  Buy& boosts() { return *scene().findComponents<Buy>().front(); }
  bool onlyLevelZeroOpen() {
    for (int i = 0; i < 36; ++i)
      if (map(i).isLocked() != (i != 0)) return false;
    return true;
  }
};

TEST_F(CareerFlowTest, FreshPlayerPlaysLevelOneWithABoost) {
  open("CareerMod");
  EXPECT_EQ(career().index, 0);
  // Every tile refreshes when shown; show each once to see its lock.
  for (int i = 0; i < 36; ++i) {
    career().Maps[static_cast<size_t>(i)]->setActive(false);
    career().Maps[static_cast<size_t>(i)]->setActive(true);
  }
  EXPECT_TRUE(onlyLevelZeroOpen());
  open("CareerMod");

  clickOn(map(0).btnPlay);
  ASSERT_TRUE(runUntilScene("Buy"));
  EXPECT_EQ(GameData::level, 0);
  EXPECT_EQ(GameData::selectedMap, MAP_NAME::HANOI);
  EXPECT_EQ(GameData::numberRaces, 2);
  EXPECT_EQ(GameData::numberEnemies, 4);
  frames(2);
  EXPECT_EQ(boosts().m_TxtGoal->text, "Finish in 3 lead position to win");
  EXPECT_EQ(boosts().m_TxtOpponent->text, "4 opponents");
  EXPECT_EQ(boosts().m_TxtLap_Time->text, "2 laps");
  EXPECT_EQ(boosts().image->sprite, boosts().hanoi);

  // No coins yet: the boost opens the out-of-cash window; the coin shop fills the purse.
  clickOn(scene().find("BtnBUY_1ST_POS"));
  ASSERT_TRUE(isShown(boosts().OutOfCashWindow));
  clickOn(child(boosts().OutOfCashWindow, "Panel/BtnFreeCoins"));
  ASSERT_TRUE(isShown(boosts().FreeCashWindow));
  clickOn(child(boosts().FreeCashWindow, "Panel/BtnCoinShop"));
  ASSERT_TRUE(isShown(boosts().IAPWindow));
  clickOn(child(boosts().IAPWindow, "Panel/BtnIAP_P"));
  EXPECT_EQ(boosts().Iap_TxtCash->text, "100000");
  clickOn(child(boosts().IAPWindow, "Panel/BtnClose"));
  EXPECT_FALSE(isShown(boosts().IAPWindow));
  EXPECT_EQ(boosts().m_TxtCash->text, "100000");

  clickOn(scene().find("BtnBUY_1ST_POS"));
  EXPECT_TRUE(GameData::isFirstRacer);
  EXPECT_EQ(boosts().m_Txt1stPosPrice->text, "Bought");
  EXPECT_FALSE(boosts().btnFirstPos->interactable());
  EXPECT_EQ(user().Cash(), 100000 - 1500);

  clickOn(scene().find("BtnPlay"));
  ASSERT_TRUE(runUntilScene("SLevel_1"));
  EXPECT_TRUE(GameData::isFirstRacer);
  EXPECT_EQ(GameData::level, 0);

  // The purchases were saved: a new process finds them.
  restartProcess();
  loadProfiles();
  EXPECT_EQ(user().Cash(), 98500);
  EXPECT_EQ(user().SelectedMap(), 0);
}

TEST_F(CareerFlowTest, WonLevelComesBackThroughNextOpenWithStars) {
  open("CareerMod");
  map(0).OnClick("PLAY");
  ASSERT_TRUE(runUntilScene("Buy"));
  clickOn(scene().find("BtnPlay"));
  ASSERT_TRUE(runUntilScene("SLevel_1"));

  // The race's win on level 0 with two stars: the stars on the level, the coins, the star
  // total, and the store flushed.
  user().MapProfile()[0].setLastReward(2);
  user().setCash(user().Cash() + 240);
  user().calculateStar();
  PlayerPrefs::instance().save();

  // "NEXT" loads the career screen directly.
  SceneManager::loadScene("CareerMod");
  ASSERT_TRUE(runUntilScene("CareerMod"));
  frames(2);
  auto check = [&] {
    EXPECT_EQ(career().index, 0);
    int marks = 0;
    for (GameObject* s : map(0).stras) marks += s->activeSelf() ? 1 : 0;
    EXPECT_EQ(marks, 2);
    EXPECT_FALSE(map(1).isLocked());
    EXPECT_TRUE(isShown(map(1).btnPlay));
    EXPECT_EQ(career().m_TxtCash->text, "240");
    EXPECT_EQ(career().m_TxtStar->text, "2");
  };
  check();

  restartProcess();
  open("CareerMod");
  check();

  // And level 2 is the one to play next.
  seconds(0.7f);
  clickOn(scene().find("BtnRight"));
  seconds(0.7f);
  clickOn(map(1).btnPlay);
  ASSERT_TRUE(runUntilScene("Buy"));
  EXPECT_EQ(GameData::level, 1);
  EXPECT_EQ(GameData::selectedMap, MAP_NAME::CHINA);
}

}  // namespace
