// The loading hand-off, the splash and the immediate-mode loader.
#include "flow_fixture.h"
#include "menus/scene_loader.h"
#include "menus/splash_script.h"
#include "platform/gui/gui.h"
#include "platform/ui/image.h"

namespace {
// Follows the ways one scene hands over to the next: a loading panel that starts its load when
// shown, the splash that waits first, and a loader drawn in immediate mode. Each takes the name of
// its target from a static string, which tests set before the load starts. SetUp registers a small
// Target scene to arrive at, and panelScene builds a scene with a hidden panel, keeping pointers
// to the panel's component and bar.
class LoadingTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    SceneManager::registerScene("Target", [](Scene& s) { s.createObject("TargetMarker"); });
  }
  // A scene with a hidden loading panel whose bar is a filled image.
  LoadingScreen& panelScene() {
    Engine::instance().loadSceneNow("Here", [this](Scene& s) {
      GameObject& panel = s.createObject("LoadingWindow");
      // The panel is hidden before LoadingScreen is added, because being shown is what starts the
      // load. A test can then set the scene name first.
      panel.setActive(false);
      barImage = &s.createObject("Bar", &panel.transform()).addComponent<Image>();
      barImage->type = Image::Type::Filled;
      barImage->fillAmount = 0;
      loading = &panel.addComponent<LoadingScreen>();
      loading->bar = barImage;
    });
    return *loading;
  }
  LoadingScreen* loading = nullptr;
  Image* barImage = nullptr;
};
}  // namespace

TEST_F(LoadingTest, NextSceneNameStartsAsTheMainMenuAndSurvivesSceneChanges) {
  LoadingScreen::sceneName = "MainMenu";  // as a fresh process has it
  EXPECT_EQ(LoadingScreen::sceneName, "MainMenu");
  LoadingScreen::sceneName = "Target";
  panelScene();
  frames(2);
  EXPECT_EQ(LoadingScreen::sceneName, "Target");
}

TEST_F(LoadingTest, ShowingThePanelLoadsTheNamedSceneWithTheBarFollowingTheProgress) {
  LoadingScreen& panel = panelScene();
  frames(3);
  EXPECT_EQ(panel.loading(), nullptr) << "hidden, the panel loads nothing";
  LoadingScreen::sceneName = "Target";
  panel.gameObject().setActive(true);
  EXPECT_TRUE(logged("start loading"));
  std::vector<float> fills;
  // The bar is destroyed with its scene, so its fill is read only while Here is still current. The
  // limit of ten frames ends the loop if the load never finishes.
  for (int i = 0; i < 10 && sceneName() == "Here"; ++i) {
    frame();
    if (sceneName() == "Here") fills.push_back(barImage->fillAmount);
  }
  EXPECT_EQ(sceneName(), "Target");
  // With fewer than two samples the comparison below would run no steps and prove nothing.
  ASSERT_GE(fills.size(), 2u);
  for (size_t i = 1; i < fills.size(); ++i) EXPECT_GT(fills[i], fills[i - 1]) << "the bar moves every frame";
  EXPECT_GE(fills.back(), 0.5f);
  EXPECT_LE(fills.back(), 1.0f);
}

TEST_F(LoadingTest, EmptyNameLeavesThePanelShownAndLoadsNothing) {
  LoadingScreen& panel = panelScene();
  LoadingScreen::sceneName = "";
  panel.gameObject().setActive(true);
  // Twenty frames are twice what the loading test above allows a real load, so a load that had
  // started would show.
  frames(20);
  EXPECT_EQ(sceneName(), "Here");
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_EQ(panel.loading(), nullptr);
  EXPECT_FALSE(logged("start loading"));
}

TEST_F(LoadingTest, MissingBarIsSkipped) {
  LoadingScreen& panel = panelScene();
  panel.bar = nullptr;
  LoadingScreen::sceneName = "Target";
  panel.gameObject().setActive(true);
  EXPECT_TRUE(runUntilScene("Target", 1));
}

TEST_F(LoadingTest, SplashWaitsTwoSecondsBeforeItsBarMovesThenReachesTheMainMenu) {
  start("Startup");
  Image* bar = scene().find("Bar")->getComponent<Image>();
  // 1.95 seconds are 117 frames, just short of the 120 that make two seconds.
  seconds(1.95f);
  EXPECT_EQ(sceneName(), "Startup");
  EXPECT_EQ(bar->fillAmount, 0.0f) << "nothing loads during the first two seconds";
  EXPECT_FALSE(logged("shoring level"));
  float lastFill = 0;
  int framesWithProgress = 0;
  // The time limit stops the loop if the main menu never comes; the check after it then fails
  // instead of the test hanging.
  while (sceneName() == "Startup" && Time::timeSinceLevelLoad() < 3) {
    frame();
    // The scene name is tested before the bar is read, since the frame just run may have replaced
    // the scene and destroyed the bar.
    if (sceneName() == "Startup" && bar->fillAmount > lastFill) {
      framesWithProgress++;
      lastFill = bar->fillAmount;
    }
  }
  EXPECT_EQ(sceneName(), "MainMenu");
  EXPECT_TRUE(logged("shoring level"));
  EXPECT_GE(framesWithProgress, 1) << "the bar showed the load";
}

TEST_F(LoadingTest, SplashKeepsTheScreenAwakeAndLeavesThePlayersWindowAlone) {
  start("Startup");
  frame();
  EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
  // The splash only records and logs the resolution it would like, 800 x 480 full screen; no
  // request reaches the window.
  EXPECT_FALSE(Screen::takeResolutionRequest().has_value()) << "the player's window choice is kept";
  EXPECT_EQ(SplashScript::requestedResolution.width, 800);
  EXPECT_EQ(SplashScript::requestedResolution.height, 480);
  EXPECT_TRUE(SplashScript::requestedResolution.fullScreen);
  EXPECT_TRUE(logged("800x480 full screen"));
}

TEST_F(LoadingTest, SplashWithAnEmptyNameStaysPut) {
  SplashScript::sceneName = "";
  start("Startup");
  // Three seconds go a full second past the splash's wait, so a load would have begun by now.
  seconds(3);
  // The name is static and outlives this test, so it is put back for the tests that follow.
  SplashScript::sceneName = "MainMenu";
  EXPECT_EQ(sceneName(), "Startup");
  EXPECT_FALSE(logged("shoring level"));
}

namespace {
// A full-screen picture for the loader; headless nothing is drawn.
class DrawnPicture : public ImageSource {
 public:
  int width() const override { return 800; }
  int height() const override { return 480; }
  uintptr_t nativeHandle() const override { return 0; }
};
}  // namespace

TEST_F(LoadingTest, ImmediateModeLoaderLoadsItsSceneDirectlyAndLoadsTheProfiles) {
  DrawnPicture picture;
  SceneLoader::scene = "Target";
  Engine::instance().loadSceneNow("Loader", [&](Scene& s) {
    s.createObject("Loader").addComponent<SceneLoader>().loading = &picture;
  });
  // Building the scene loads no profiles yet, so the frame below is what brings them in.
  ASSERT_EQ(ProfileManager::userProfile, nullptr);
  frame();
  SceneLoader::scene = "MainMenu";
  EXPECT_EQ(sceneName(), "Target") << "a direct load takes effect at the end of the frame";
  EXPECT_NE(ProfileManager::userProfile, nullptr);
  EXPECT_EQ(SceneManager::backgroundLoadingPriority(), SceneLoader::HIGH_PRIORITY);
  // The loader raised this priority for the whole process, and it is lowered again for later
  // tests.
  SceneManager::setBackgroundLoadingPriority(0);
}
