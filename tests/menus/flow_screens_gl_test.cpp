// Pictures of the start-up, main menu and settings screens and of the race panels, drawn by
// the real GUI backend with Mesa's software GL into an offscreen target at 800 x 480 and
// 1920 x 1080. They land in the build's screenshots folder to be looked at. Run under
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1920x1080x24" ./menus_flow_screens_gl_test
#include <SDL.h>
#include <epoxy/gl.h>

#include <array>
#include <fstream>
#include <set>

#include "content/screens/flow_widgets.h"
#include "menus/scene_loader.h"
#include "platform/render/image_encoding.h"
#include "platform/render/renderer.h"
#include "platform/ui/image.h"
#include "result_fixture.h"
#include "support/gl_context.h"
#include "support/shot.h"

namespace {
class ScreensGlTest : public ResultTest {
 protected:
  void SetUp() override {
    if (!GlContext::ready(64, 64)) GTEST_FAIL() << "no GL 3.3 context: " << SDL_GetError();
    ResultTest::SetUp();
    ASSERT_TRUE(Gui::initWindowed(GlContext::window(), GlContext::context()));
    renderer = std::make_unique<Renderer>(Renderer::Backend::OpenGL);  // uploads the pictures
    std::filesystem::create_directories(CIRCUITSIX_SCREENSHOT_DIR);
  }
  void TearDown() override {
    if (!GlContext::ready()) return;
    ResultTest::TearDown();  // the scenes go while the renderer is there
    renderer.reset();
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (colour) glDeleteRenderbuffers(1, &colour);
  }

  // One frame of the current scene at w x h as the game draws it, read back before the frame
  // ends (so before a scene load it asked for takes effect).
  Shot shoot(int w, int h) {
    target(w, h);
    GuiScreen::setSize(w, h);
    Screen::setSize(w, h);
    Shot p;
    const auto clear = [&] {
      glBindFramebuffer(GL_FRAMEBUFFER, fbo);
      glViewport(0, 0, w, h);
      glClearColor(0.02f, 0.03f, 0.06f, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    };
    const auto readBack = [&] {
      p = readShot(w, h);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      loadingWhenShot = SceneManager::isLoading();
    };
    frame({}, {w, h, clear, readBack});
    GuiScreen::setSize(800, 480);
    Screen::setSize(800, 480);
    return p;
  }
  // Both sizes, saved as <name>_<w>x<h>.png; checks the frame shows a picture.
  void shootBoth(const std::string& name) {
    for (auto [w, h] : {std::pair{800, 480}, std::pair{1920, 1080}}) {
      Shot p = shoot(w, h);
      EXPECT_GT(p.distinctColours(), 40) << name << " " << w << "x" << h << " looks blank";
      const std::string file =
          std::string(CIRCUITSIX_SCREENSHOT_DIR) + "/" + name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
      EXPECT_TRUE(saveShot(p, file)) << file;
    }
  }
  // Mean brightness (0..255) over a rectangle in reference units (800 x 480).
  static double meanBrightness(const Shot& p, const Rect& r) {
    const float sx = static_cast<float>(p.width) / 800.0f, sy = static_cast<float>(p.height) / 480.0f;
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(r.y * sy); y < static_cast<int>((r.y + r.height) * sy); y += 2)
      for (int x = static_cast<int>(r.x * sx); x < static_cast<int>((r.x + r.width) * sx); x += 2) {
        auto c = p.at(x, y);
        sum += (c[0] + c[1] + c[2]) / 3.0;
        n++;
      }
    return n ? sum / n : 0;
  }

  std::unique_ptr<Renderer> renderer;
  bool loadingWhenShot = false;  // a scene load was in flight when the last shot was read

 private:
  void target(int w, int h) {
    if (fbo && w == fboWidth && h == fboHeight) return;
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (colour) glDeleteRenderbuffers(1, &colour);
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    fboWidth = w;
    fboHeight = h;
  }
  GLuint fbo = 0, colour = 0;
  int fboWidth = 0, fboHeight = 0;
};

}  // namespace

TEST_F(ScreensGlTest, StartupSplashWithItsBarHalfWay) {
  start("Startup");
  seconds(2.0f);
  frame();
  ASSERT_EQ(sceneName(), "Startup");
  shootBoth("startup");
}

TEST_F(ScreensGlTest, MainMenuAndItsQuitDialog) {
  ProfileManager::userProfile->setCash(125400);
  start("MainMenu");
  frame();
  shootBoth("main_menu_focus");
  Shot focused = shoot(800, 480);  // the menu opens on PLAY, and shows it
  mouseAt({10, 300}, true);        // a pointer press hides the ring
  mouseAt({10, 300}, false);
  shootBoth("main_menu");
  Shot plain = shoot(800, 480);
  EXPECT_GT(meanBrightness(focused, {296, 156, 208, 3}), meanBrightness(plain, {296, 156, 208, 3}) + 40)
      << "a ring around PLAY";
  tapKey(KeyCode::Escape);
  ASSERT_TRUE(shown("ExitWindow"));
  shootBoth("main_menu_quit");
  Shot dialog = shoot(800, 480);
  const Rect besideTheDialog{0, 60, 150, 300};
  EXPECT_LT(meanBrightness(dialog, besideTheDialog), meanBrightness(plain, besideTheDialog) * 0.6)
      << "the backdrop dims the menu";
}

TEST_F(ScreensGlTest, SettingsInEnglishAndVietnamese) {
  ProfileManager::init();
  ProfileManager::setttings->setMusicVolume(60);
  start("Setting");
  frame();
  shootBoth("settings");
  click("Vietnamese");
  ASSERT_TRUE(Language::isVietnamese());
  shootBoth("settings_vi");
  start("MainMenu");
  frame();
  shootBoth("main_menu_vi");
}

TEST_F(ScreensGlTest, RacePanelsAndTheLoadingPanel) {
  GameData::numberRaces = 3;
  Game& game = race(83.4f);
  standings(game, 2, -1);
  game.setReward(700);
  game.mywin();
  shootBoth("race_win");
  start(GameData::raceSceneName(GameData::selectedMap));
  Game& lost = race(47.0f);
  standings(lost, 5, 1);
  lost.loseGame();
  shootBoth("race_lose");
  start(GameData::raceSceneName(GameData::selectedMap));
  Game& paused = race(12.0f);
  paused.pauseGame();
  shootBoth("race_pause");
  click("HOME");
  ASSERT_TRUE(shown("LoadingWindow"));
  shootBoth("loading");
}

TEST_F(ScreensGlTest, ImmediateModeLoaderCoversTheScreenWhileItsLoadRuns) {
  for (auto [w, h] : {std::pair{800, 480}, std::pair{1920, 1080}}) {
    Engine::instance().loadSceneNow("Loader", [](Scene& s) {
      s.createObject("Loader").addComponent<SceneLoader>().loading = FlowArt::picture("loading");
    });
    Shot shot = shoot(w, h);  // it starts, asks for the main menu and draws while that loads
    EXPECT_TRUE(loadingWhenShot);
    EXPECT_EQ(sceneName(), "MainMenu");
    EXPECT_GT(shot.distinctColours(), 40) << w;
    // The picture's chequered finish line runs along the bottom of the whole screen.
    const double top = meanBrightness(shot, {0, 0, 800, 100}), bottom = meanBrightness(shot, {0, 462, 800, 18});
    EXPECT_GT(bottom, top + 60) << w;
  }
}
