// The achievements screen: seventeen rows named and described, bright when reached, grey when
// not, from the stored progress as it is when the screen opens.
#include "menus/achievement.h"

#include <gtest/gtest.h>

#include "career_fixture.h"
#include "profile/achievement_list.h"

namespace {

class AchievementScreenTest : public CareerScreenTest {
 protected:
  Achievement& screen() { return *scene().findComponents<Achievement>().front(); }
  // The ids whose row is bright, as "1,2,".
  std::string brightRows() {
    std::string s;
    for (size_t i = 0; i < screen().aIcon.size(); ++i) {
      const bool bright = screen().aIcon[i]->color == Achievement::REACHED_COLOR;
      EXPECT_EQ(screen().aTitle[i]->color, screen().aIcon[i]->color) << i;
      EXPECT_EQ(screen().aText[i]->color, screen().aIcon[i]->color) << i;
      if (bright) {
        s += std::to_string(i) + ",";
      } else {
        EXPECT_EQ(screen().aIcon[i]->color, Achievement::NOT_REACHED_COLOR) << i;
      }
    }
    return s;
  }
};

TEST_F(AchievementScreenTest, FreshProfileShowsEveryRowGreyWithItsTexts) {
  open("Achievement");
  ASSERT_EQ(screen().aIcon.size(), 17u);
  EXPECT_EQ(brightRows(), "");
  EXPECT_EQ(screen().aTitle[0]->text, "FIRST BLOOD");
  EXPECT_EQ(screen().aText[0]->text, "WIN 1 ROUND IN CAREER MODE");
  EXPECT_EQ(screen().aTitle[16]->text, "ULTIMATE UPGRADE");
  EXPECT_EQ(screen().aText[16]->text, "FULLY UPGRADE 10 CAR");
  EXPECT_EQ(Achievement::getAchievementName(17), "");
  EXPECT_EQ(Achievement::getAchievementDescription(-1), "");
  EXPECT_EQ(screen().m_TxtCash->text, "0");
}

TEST_F(AchievementScreenTest, ReachedRowsAreBright) {
  loadProfiles();
  user().CarProfile()[1].setIsBought(true);
  CarProfile& first = user().CarProfile()[0];
  first.setSpeed(5);
  first.setHandling(5);
  first.setAcceleration(5);
  first.setNitro(5);
  user().MapProfile()[4].setLastReward(1);
  ProfileManager::achievementProfile->setNumberQuickRaceWon(10);
  ProfileManager::achievementProfile->setIsNitroUsed(false);
  open("Achievement");
  EXPECT_EQ(brightRows(), "0,1,6,7,8,12,");
}

TEST_F(AchievementScreenTest, FewerIconsShowFewerRows) {
  open("Achievement");
  screen().aIcon.resize(5);
  for (Text* t : screen().aTitle) t->text.clear();
  screen().start();
  EXPECT_EQ(screen().aTitle[4]->text, AchievementList::getAchievementName(4));
  EXPECT_EQ(screen().aTitle[5]->text, "");
}

TEST_F(AchievementScreenTest, BackButtonAndKeyGoToTheMainMenu) {
  open("Achievement");
  clickOn(scene().find("BtnBack"));
  EXPECT_EQ(LoadingScreen::sceneName, "MainMenu");
  EXPECT_TRUE(runUntilScene("MainMenu"));
  open("Achievement");
  tapKey(KeyCode::Escape);
  EXPECT_TRUE(runUntilScene("MainMenu"));
  open("Achievement");
  screen().OnClick("PLAY");
  EXPECT_FALSE(isShown(screen().LoadingWindow));
}

}  // namespace
