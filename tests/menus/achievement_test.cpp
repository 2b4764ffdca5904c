// The achievements screen: seventeen rows named and described, bright when reached, grey when
// not, from the stored progress as it is when the screen opens.
#include "menus/achievement.h"

#include <gtest/gtest.h>

#include "career_fixture.h"
#include "profile/achievement_list.h"

namespace {

// The two row colours: white when reached, half grey when not; both opaque.
constexpr Color kReached{1, 1, 1, 1};
constexpr Color kNotReached{0.5f, 0.5f, 0.5f, 1};

// Adds access to the screen's rows on top of the career fixture, which supplies the profiles, the
// clicks and keys, and open().
class AchievementScreenTest : public CareerScreenTest {
 protected:
  // Looks the screen up anew on each call, so it follows a reopened scene. Call it only after
  // open("Achievement"): front() on an empty result is undefined.
  Achievement& screen() { return *scene().findComponents<Achievement>().front(); }
  // The ids whose row is bright, as "1,2,".
  std::string brightRows() {
    // Besides building the list, the loop checks each row's consistency with EXPECT, so one bad
    // row is reported by its index and the rest are still examined.
    std::string s;
    for (size_t i = 0; i < screen().aIcon.size(); ++i) {
      const bool bright = screen().aIcon[i]->color == kReached;
      // Icon, title and description must share one colour; the icon alone then decides whether the
      // row counts as bright.
      EXPECT_EQ(screen().aTitle[i]->color, screen().aIcon[i]->color) << i;
      EXPECT_EQ(screen().aText[i]->color, screen().aIcon[i]->color) << i;
      if (bright) {
        s += std::to_string(i) + ",";
      } else {
        // A row that is not white must be exactly the grey. Without this check a third colour
        // would pass silently as "not reached".
        EXPECT_EQ(screen().aIcon[i]->color, kNotReached) << i;
      }
    }
    return s;
  }
};

// The position in this table is the achievement's id, so the order matters as much as the wording.
TEST_F(AchievementScreenTest, FreshProfileShowsEveryRowGreyWithItsTexts) {
  const struct { const char* name; const char* description; } rows[] = {
      {"FIRST BLOOD", "WIN 1 ROUND IN CAREER MODE"},
      {"NEW-CAR SMELL", "BUY A NEW CAR"},
      {"CAR COLLECTOR", "HAVE 5 CARS"},
      {"CAR NUT", "BUY ALL CARS"},
      {"ALL-STAR", "EARN ALL STARS IN CAREER"},
      {"BLAZIN' FAST", "REACH A TOP SPEED OVER 300KM/H"},
      {"HANDYMAN", "BUY YOUR FIRST CAR UPGRADE"},
      {"THE MECHANIC", "BUY ALL UPGRADES OF 1 CAR"},
      {"HOT HAND", "WIN 10 ROUND IN QUICK RACE MODE"},
      {"FURIOUS FIFTY", "WIN 50 ROUND IN QUICK RACE MODE"},
      {"CENTURION", "WIN 100 ROUND IN QUICK RACE MODE"},
      {"SHARE THE PAIN", "SHARE ON FACEBOOK 3 TIMES"},
      {"SLOW AND STEADY", "WIN A CAREER MODE WITHOUT USING NITRO"},
      {"PLUGGED IN", "CONNECT WITH FACEBOOK"},
      {"MAX POWER", "FULLY UPGRADE 2 CAR"},
      {"CRANK IT UP", "FULLY UPGRADE 5 CAR"},
      {"ULTIMATE UPGRADE", "FULLY UPGRADE 10 CAR"},
  };
  open("Achievement");
  // ASSERT rather than EXPECT for the sizes: the loops below index all three lists, and a short
  // one would be read past its end.
  ASSERT_EQ(screen().aIcon.size(), 17u);
  ASSERT_EQ(screen().aTitle.size(), 17u);
  ASSERT_EQ(screen().aText.size(), 17u);
  EXPECT_EQ(brightRows(), "");
  for (size_t i = 0; i < 17; ++i) {
    EXPECT_EQ(screen().aTitle[i]->text, rows[i].name) << i;
    EXPECT_EQ(screen().aText[i]->text, rows[i].description) << i;
  }
  // Ids run from 0 to 16; one past the end and a negative one both give an empty text instead of
  // reading outside the list.
  EXPECT_EQ(Achievement::getAchievementName(17), "");
  EXPECT_EQ(Achievement::getAchievementDescription(-1), "");
  EXPECT_EQ(screen().m_TxtCash->text, "0");
}

// The edits sit just at the thresholds: one car with its four values at 5 brightens row 7 but not
// row 14, which asks for two, and ten quick wins brighten row 8 but not row 9, which asks for
// fifty.
TEST_F(AchievementScreenTest, ReachedRowsAreBright) {
  // Profiles must be loaded before they are edited, and edited before open(), because the rows
  // take their colours when the screen starts.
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

// The number of icons limits how many rows are filled, even when there are more title objects.
TEST_F(AchievementScreenTest, FewerIconsShowFewerRows) {
  open("Achievement");
  screen().aIcon.resize(5);
  // open() has already filled all the titles, so they are emptied first; whatever text is there
  // afterwards comes from the second start().
  for (Text* t : screen().aTitle) t->text.clear();
  screen().start();
  EXPECT_EQ(screen().aTitle[4]->text, AchievementList::getAchievementName(4));
  EXPECT_EQ(screen().aTitle[5]->text, "");
}

TEST_F(AchievementScreenTest, BackButtonAndKeyGoToTheMainMenu) {
  open("Achievement");
  clickOn(scene().find("BtnBack"));
  // The destination is set by the click itself, before the main menu has loaded.
  EXPECT_EQ(LoadingScreen::sceneName, "MainMenu");
  EXPECT_TRUE(runUntilScene("MainMenu"));
  // The click has left the screen, so it is opened again to try the key from the same starting
  // point.
  open("Achievement");
  tapKey(KeyCode::Escape);
  EXPECT_TRUE(runUntilScene("MainMenu"));
  open("Achievement");
  // A button name the screen does not act on must not bring up the loading window.
  screen().OnClick("PLAY");
  EXPECT_FALSE(isShown(screen().LoadingWindow));
}

}  // namespace
