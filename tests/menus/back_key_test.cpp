// The back key (Escape or the pad's B) closes the top-most window of a screen first, and only
// then leaves the screen; the garage goes back to the screen that opened it.
#include "content/screens/career_screens.h"
#include "result_fixture.h"

namespace {
class BackKeyTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    registerCareerScreens();
  }
};
}  // namespace

TEST_F(BackKeyTest, BackClosesTheOpenWindowThenLeaves) {
  struct Case {
    const char* scene;
    const char* window;  // opened before the first back; empty: none
    const char* leavesFor;
  };
  const Case cases[] = {
      {"MainMenu", "ExitWindow", ""},  // the menu's back opens the quit dialog again
      {"CareerMod", "AlertWindow", "MainMenu"},
      {"Showroom", "OutOfCashWindow", "MainMenu"},
      {"Showroom", "FreeCashWindow", "MainMenu"},
      {"Buy", "IAPWindow", "MainMenu"},
      {"Setting", "", "MainMenu"},
      {"Achievement", "", "MainMenu"},
      {"QuickRace", "", "MainMenu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.window);
    start(c.scene);
    frame();
    LoadingScreen::sceneName = "";
    if (*c.window) {
      GameObject* w = scene().findIncludingInactive(c.window);
      ASSERT_NE(w, nullptr);
      w->setActive(true);
      frame();
      tapKey(KeyCode::Escape);
      EXPECT_FALSE(shown(c.window)) << "the first back closes the window";
      EXPECT_FALSE(shown("LoadingWindow")) << "and does not leave";
      EXPECT_EQ(sceneName(), c.scene);
    }
    tapKey(KeyCode::JoystickB);
    if (*c.leavesFor) {
      EXPECT_TRUE(shown("LoadingWindow"));
      EXPECT_EQ(LoadingScreen::sceneName, c.leavesFor);
      EXPECT_TRUE(runUntilScene(c.leavesFor));
    } else {
      EXPECT_TRUE(shown(c.window));
    }
  }
}

TEST_F(BackKeyTest, GarageGoesBackToTheScreenThatOpenedIt) {
  for (const char* opener : {"CareerMod", "QuickRace", "MainMenu"}) {
    SCOPED_TRACE(opener);
    start(opener);
    frame();
    LoadingScreen::sceneName = "Showroom";
    scene().findIncludingInactive("LoadingWindow")->setActive(true);
    ASSERT_TRUE(runUntilScene("Showroom"));
    frame();
    tapKey(KeyCode::Escape);
    EXPECT_EQ(LoadingScreen::sceneName, opener);
    EXPECT_TRUE(runUntilScene(opener));
  }
}
