// The main menu: its actions, the quit dialog, the ads it starts and the music.
#include "flow_fixture.h"
#include "menus/main_menu.h"
#include "menus/main_menu_ads.h"

namespace {
// Works the main menu through clicks, keys and elapsed time, and checks its texts, the quit
// dialog, the scene changes and the logged ad calls. Set-up starts the scene, runs a frame and
// looks up the menu component. That pointer belongs to this first scene, so a test that starts the
// menu again has to look the component up afresh. The profile is static, so tests can change it
// behind a running menu to see which texts follow.
class MainMenuTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    start("MainMenu");
    frame();
    menu = scene().findComponent<MainMenu>();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use menu without
    // checking it.
    ASSERT_NE(menu, nullptr);
  }
  bool loadingShown() const { return scene().find("LoadingWindow") != nullptr; }
  MainMenu* menu = nullptr;
};
}  // namespace

TEST_F(MainMenuTest, ShowsTheCoinsAndStarsAndPlaysTheMusicAtTheStoredVolume) {
  EXPECT_EQ(textOf("m_TxtCash"), std::to_string(ProfileManager::userProfile->Cash()));
  EXPECT_EQ(textOf("m_TxtStar"), std::to_string(ProfileManager::userProfile->Star()));
  ASSERT_NE(menu->audioSource, nullptr);
  EXPECT_TRUE(menu->audioSource->isPlaying());
  // The stored volume is a percentage and the audio source takes a fraction: 80 becomes 0.8.
  EXPECT_FLOAT_EQ(menu->audioSource->volume(), ProfileManager::setttings->MusicVolume() / 100.0f);
  EXPECT_NE(menu->banner(), nullptr);
  EXPECT_NE(menu->interstitialAd(), nullptr);
}

TEST_F(MainMenuTest, CountersShowTheSavedProfile) {
  ProfileManager::userProfile->setCash(48250);
  // Levels 0, 1 and 2 get rewards 1, 2 and 3, which add up to the 6 stars expected below.
  for (int level : {0, 1, 2}) ProfileManager::userProfile->MapProfile()[static_cast<size_t>(level)].setLastReward(level + 1);
  ProfileManager::userProfile->calculateStar();
  // Saving has to come before the restart, since the counters are meant to show what was stored.
  PlayerPrefs::instance().save();
  restartProcess();
  start("MainMenu");
  frame();
  EXPECT_EQ(textOf("m_TxtCash"), "48250");
  EXPECT_EQ(textOf("m_TxtStar"), "6");
}

TEST_F(MainMenuTest, VietnameseCaptionsUnderTheButtons) {
  Language::ChangeLangToVn();
  start("MainMenu");
  frame();
  EXPECT_EQ(textOf("SHOPCaption"), "H\u00C0NG");
  EXPECT_EQ(textOf("SETTINGCaption"), "C\u00C0I \u0110\u1EB6T");
  EXPECT_EQ(textOf("ACHIVEMENTSCaption"), "DANH HI\u1EC6U");
}

TEST_F(MainMenuTest, ButtonsLeaveThroughTheLoadingPanelExceptPlay) {
  struct Case {
    const char* button;
    const char* scene;
    bool throughPanel;
  } cases[] = {{"SETTING", "Setting", true},
               {"ACHIVEMENTS", "Achievement", true},
               {"SHOP", "Showroom", true},
               {"PLAY", "CareerMod", false}};
  for (const Case& c : cases) {
    start("MainMenu");
    frame();
    // sceneName is static and would keep the target of the previous row. Setting it back also
    // gives PLAY something to check: it must still read MainMenu, because that button bypasses the
    // panel.
    LoadingScreen::sceneName = "MainMenu";
    click(c.button);
    // The panel is checked right after the click, before runUntilScene leaves the menu.
    EXPECT_EQ(loadingShown(), c.throughPanel) << c.button;
    EXPECT_EQ(LoadingScreen::sceneName, c.throughPanel ? c.scene : "MainMenu") << c.button;
    EXPECT_TRUE(runUntilScene(c.scene, 1)) << c.button;
  }
}

TEST_F(MainMenuTest, EscapeOpensTheQuitDialogWithFreshCountsAndBackClosesIt) {
  EXPECT_FALSE(shown("ExitWindow"));
  const std::string cashAtStart = textOf("m_TxtCash");
  // The cash changes while the menu is running, so the dialog can show 12345, and later 777, only
  // if it reads the profile at each opening.
  ProfileManager::userProfile->setCash(12345);
  tapKey(KeyCode::Escape);
  ASSERT_TRUE(shown("ExitWindow"));
  EXPECT_EQ(textOf("m_TxtCash1"), "12345");
  EXPECT_EQ(textOf("m_TxtStar1"), std::to_string(ProfileManager::userProfile->Star()));
  tapKey(KeyCode::JoystickB);  // the pad's back button is the same key
  EXPECT_FALSE(shown("ExitWindow")) << "back closes the dialog";
  EXPECT_EQ(sceneName(), "MainMenu");
  ProfileManager::userProfile->setCash(777);
  tapKey(KeyCode::Escape);
  ASSERT_TRUE(shown("ExitWindow"));
  EXPECT_EQ(textOf("m_TxtCash1"), "777");
  EXPECT_EQ(textOf("m_TxtCash"), cashAtStart) << "the menu's own counter is filled once, at start";

  click("NO");
  EXPECT_FALSE(shown("ExitWindow"));
  EXPECT_FALSE(Engine::instance().quitRequested());
  EXPECT_EQ(sceneName(), "MainMenu");
}

TEST_F(MainMenuTest, YesQuitsTheGame) {
  click("EXIT");
  ASSERT_TRUE(shown("ExitWindow"));
  click("YES");
  // Quitting shows up as a request on the engine, so the test keeps running and can read it.
  EXPECT_TRUE(Engine::instance().quitRequested());
}

TEST_F(MainMenuTest, QuitDialogCoversTheMenuAndTakesTheKeyboardFocus) {
  tapKey(KeyCode::DownArrow);  // the player works the menu with keys
  tapKey(KeyCode::Escape);
  ASSERT_TRUE(shown("ExitWindow"));
  Selectable* focused = UiFocus::focused();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->gameObject().name(), "NO") << "the safe answer is focused";
  click("SETTING");  // under the dialog's backdrop
  EXPECT_FALSE(shown("LoadingWindow"));
  // Return presses the focused control, so the dialog closes through NO only if the click on the
  // backdrop left the focus there.
  tapKey(KeyCode::Return);
  EXPECT_FALSE(shown("ExitWindow"));
}

TEST_F(MainMenuTest, KeyboardReachesTheCareerScreenWithOnePress) {
  // Stops the test before the next line would use a null pointer.
  ASSERT_NE(UiFocus::focused(), nullptr);
  EXPECT_EQ(UiFocus::focused()->gameObject().name(), "PLAY") << "the menu opens on the big button";
  tapKey(KeyCode::Return);
  EXPECT_TRUE(runUntilScene("CareerMod", 1));
}

TEST_F(MainMenuTest, UnknownOrEmptyActionsDoNothing) {
  // The lower-case play is in the list because actions are matched by exact case. The frames that
  // follow give an action started by mistake time to show.
  for (const char* action : {"", "play", "QUIT", "BACK", "CLOSE"}) menu->OnClick(action);
  frames(5);
  EXPECT_EQ(sceneName(), "MainMenu");
  EXPECT_FALSE(shown("ExitWindow"));
  EXPECT_FALSE(shown("LoadingWindow"));
  EXPECT_FALSE(Engine::instance().quitRequested());
}

TEST_F(MainMenuTest, HintStripGoesTenSecondsAfterTheMenuStarts) {
  // 9.8 s stays just short of the ten seconds, and the 0.4 s after it reaches about 10.2.
  seconds(9.8f);
  EXPECT_TRUE(shown("loadga"));
  seconds(0.4f);
  EXPECT_FALSE(shown("loadga"));
  EXPECT_EQ(scene().findIncludingInactive("loadga"), nullptr) << "destroyed, not hidden";
}

TEST_F(MainMenuTest, StartCallsTheAdServicesWithoutWaitingForThem) {
  // Set-up has already started the menu once, so the log is emptied to make sure that the calls
  // found come from this start.
  logLines.clear();
  start("MainMenu");
  frame();
  // The ad unit macros are string literals, which the compiler joins to the text before them. Each
  // call is looked up by itself, so their order is not checked.
  for (const char* call : {"ads (offline): initialize", "network initialize", "network preload interstitial",
                           "banner " CIRCUITSIX_BANNER_AD_UNIT, "banner load", "interstitial " CIRCUITSIX_INTERSTITIAL_AD_UNIT,
                           "interstitial load"})
    EXPECT_TRUE(logged(call)) << call;
  EXPECT_FALSE(scene().findComponent<MainMenu>()->interstitialAd()->isLoaded());
  click("SETTING");  // an ad that never loaded does not stop the action
  EXPECT_TRUE(runUntilScene("Setting", 1));
}
