// The boosts screen: the race it describes, buying boosts, the coin windows, and the way into
// the race.
#include "shop/buy.h"

#include <gtest/gtest.h>

#include "career_fixture.h"

namespace {

class BuyTest : public CareerScreenTest {
 protected:
  // Looked up afresh on each call, because every open replaces the screen and a kept reference
  // would dangle. It needs a Buy in the scene: front on an empty list is undefined.
  Buy& screen() { return *scene().findComponents<Buy>().front(); }
  // The balance is set between loading the profile and opening the screen, so that the screen
  // starts up with this amount and not the stored one.
  void openWithCash(int cash) {
    loadProfiles();
    user().setCash(cash);
    open("Buy");
  }
};

// The mode picks the goal text and whether the limit reads as laps or seconds. Durations print
// without needless decimals: 120 stays "120" but 92.5 keeps its fraction.
TEST_F(BuyTest, DescribesTheChosenRace) {
  struct Case {
    GAME_MODE mode;
    MAP_NAME map;
    int laps;
    float duration;
    int opponents;
    const char* goal;
    const char* lapTime;
  } cases[] = {
      {GAME_MODE::NORMAL, MAP_NAME::TOKYO, 3, 55.5f, 4, "Finish in 3 lead position to win", "3 laps"},
      {GAME_MODE::TIME_TRIAL, MAP_NAME::PARIS, 3, 120, 5, "Finish in 3 lead position within allowed time",
       "120 seconds"},
      {GAME_MODE::CHECK_POINT, MAP_NAME::NEVADA, 1, 90, 2, "Get enough check points within allowed time", "90 seconds"},
      {GAME_MODE::CHECK_POINT, MAP_NAME::CHINA, 1, 92.5f, 3, "Get enough check points within allowed time",
       "92.5 seconds"},
  };
  for (const Case& c : cases) {
    GameData::selectedMode = c.mode;
    GameData::selectedMap = c.map;
    GameData::numberRaces = c.laps;
    GameData::duration = c.duration;
    GameData::numberEnemies = c.opponents;
    openWithCash(0);
    EXPECT_EQ(screen().m_TxtGoal->text, c.goal);
    EXPECT_EQ(screen().m_TxtLap_Time->text, c.lapTime);
    EXPECT_EQ(screen().m_TxtOpponent->text, std::to_string(c.opponents) + " opponents");
    EXPECT_EQ(screen().image->sprite, screen().pictureOf(static_cast<int>(c.map)));
  }
  EXPECT_EQ(screen().pictureOf(static_cast<int>(MAP_NAME::PARIS)), screen().france);
  // An unknown map number falls back to the New York picture. The check after it makes sure the
  // Paris result above could not have come from that fallback.
  EXPECT_EQ(screen().pictureOf(9), screen().newyork);
  EXPECT_NE(screen().france, screen().newyork);
}

TEST_F(BuyTest, BoostsAreForSaleAgainEachTimeTheScreenStarts) {
  // These flags are global and outlive the screen, so they are raised first to show that opening
  // it clears them.
  GameData::isFirstRacer = GameData::isNitroFull = GameData::isDoubleReward = true;
  openWithCash(0);
  EXPECT_FALSE(GameData::isFirstRacer || GameData::isNitroFull || GameData::isDoubleReward);
  EXPECT_EQ(screen().m_Txt1stPosPrice->text, "1500");
  EXPECT_EQ(screen().m_TxtNitroPrice->text, "1800");
  EXPECT_EQ(screen().m_Txt2XPrice->text, "2000");
  EXPECT_TRUE(screen().btnFirstPos->interactable());
  EXPECT_TRUE(screen().btnX2->interactable());
}

TEST_F(BuyTest, ExactCoinsBuyABoostThenTheNextOneIsOutOfCash) {
  // Exactly the price of the first boost: a balance equal to the price is enough, and it leaves 0
  // for the second.
  openWithCash(1500);
  clickOn(scene().find("BtnBUY_1ST_POS"));
  EXPECT_EQ(user().Cash(), 0);
  EXPECT_TRUE(GameData::isFirstRacer);
  EXPECT_EQ(screen().m_Txt1stPosPrice->text, "Bought");
  EXPECT_FALSE(screen().btnFirstPos->interactable());
  EXPECT_EQ(screen().m_TxtCash->text, "0");
  // The bought boost's button no longer takes clicks.
  clickOn(scene().find("BtnBUY_1ST_POS"));
  // With 0 coins, a click that got through would have opened this window, so its absence shows
  // that the click was ignored.
  EXPECT_FALSE(isShown(screen().OutOfCashWindow));

  clickOn(scene().find("BtnBUY_FULL_NITRO"));
  EXPECT_TRUE(isShown(screen().OutOfCashWindow));
  EXPECT_FALSE(GameData::isNitroFull);
  EXPECT_EQ(screen().m_TxtNitroPrice->text, "1800");

  // The purchase was saved.
  restartProcess();
  loadProfiles();
  EXPECT_EQ(user().Cash(), 0);
}

TEST_F(BuyTest, EachBoostCostsItsPrice) {
  // One coin short of the 1800 for nitro, so nothing is bought or charged. The 1500 boost is still
  // affordable and leaves 299.
  openWithCash(1799);
  screen().OnClick("BUY_FULL_NITRO");
  EXPECT_FALSE(GameData::isNitroFull);
  EXPECT_EQ(user().Cash(), 1799);
  screen().OnClick("CLOSE");
  screen().OnClick("BUY_1ST_POS");
  EXPECT_EQ(user().Cash(), 299);
  // Exactly 1800 + 2000, so both remaining boosts fit and the balance ends at 0.
  user().setCash(3800);
  screen().OnClick("BUY_FULL_NITRO");
  screen().OnClick("BUY_2X_REWARD");
  EXPECT_EQ(user().Cash(), 0);
  EXPECT_TRUE(GameData::isFirstRacer && GameData::isNitroFull && GameData::isDoubleReward);
}

TEST_F(BuyTest, WindowsAreExclusiveAndCoinGrantsRefreshOnlyTheShop) {
  openWithCash(10);
  screen().OnClick("FREE_COINS");
  EXPECT_TRUE(isShown(screen().FreeCashWindow));
  screen().openPayment();
  EXPECT_TRUE(isShown(screen().IAPWindow));
  EXPECT_FALSE(isShown(screen().FreeCashWindow));
  // Grants 500000 on top of the 10. Only the shop's own label follows at once; the main label
  // behind it still reads 10 until CLOSE refreshes it.
  screen().OnClick("IAP_S");
  EXPECT_EQ(user().Cash(), 500010);
  EXPECT_EQ(screen().Iap_TxtCash->text, "500010");
  EXPECT_EQ(screen().m_TxtCash->text, "10");
  screen().OnClick("CLOSE");
  EXPECT_EQ(screen().m_TxtCash->text, "500010");
  for (GameObject* w : {screen().OutOfCashWindow, screen().FreeCashWindow, screen().IAPWindow, screen().AlertWindow})
    EXPECT_FALSE(isShown(w));

  // "WATCH" only closes the free-coins window here.
  screen().OnClick("IAP");
  screen().OnClick("WATCH");
  EXPECT_FALSE(isShown(screen().FreeCashWindow));
  EXPECT_EQ(user().Cash(), 500010);

  screen().HandelFailed();
  EXPECT_TRUE(isShown(screen().AlertWindow));
  EXPECT_EQ(screen().AlertTitle->text, "Sorry!");
  EXPECT_EQ(screen().AlertMessage->text, "Failed to load video please try again later");
  // The alert is still open from the failure, so its text has to be replaced in place.
  screen().HandelSkiped();
  EXPECT_EQ(screen().AlertMessage->text, "Video skipped before reaching the end");
  screen().HandelFreeCashSuccess();
  EXPECT_EQ(screen().AlertTitle->text, "Congratulations!");
  EXPECT_EQ(screen().AlertMessage->text, "You earned <color=#F4DA0DFF>1000 </color> coins");
  // The free-coins reward adds 1000 to 500010.
  EXPECT_EQ(user().Cash(), 501010);
}

// The two grants add 1000000 and 1000. No window is closed and no boost bought before the restart,
// so the total can survive only if granting coins saves the profile itself.
TEST_F(BuyTest, CoinGrantsSurviveTheGameStoppingAtOnce) {
  openWithCash(0);
  screen().OnClick("IAP_C");
  screen().HandelFreeCashSuccess();
  restartProcess();  // no save point in between
  loadProfiles();
  EXPECT_EQ(user().Cash(), 1001000);
}

TEST_F(BuyTest, PlayLoadsTheMapsRaceSceneAndKeysWork) {
  struct Case {
    MAP_NAME map;
    const char* scene;
  } cases[] = {{MAP_NAME::PARIS, "SLevel_5"}, {MAP_NAME::TOKYO, "SLevel_0"}, {MAP_NAME::NEVADA, "SLevel_3"}};
  for (const Case& c : cases) {
    GameData::selectedMap = c.map;
    // Reopens the screen on each pass, because the one before ended in a race scene.
    openWithCash(0);
    clickOn(scene().find("BtnPlay"));
    EXPECT_TRUE(runUntilScene(c.scene)) << c.scene;
  }
  GameData::selectedMap = MAP_NAME::CHINA;
  openWithCash(0);
  // Space does the same as the play button, and Escape leads back to the main menu without
  // starting a race.
  tapKey(KeyCode::Space);
  EXPECT_TRUE(runUntilScene("SLevel_4"));
  openWithCash(0);
  tapKey(KeyCode::Escape);
  EXPECT_TRUE(runUntilScene("MainMenu"));
}

}  // namespace
