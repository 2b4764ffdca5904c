// The game from launch through the menus, as a player clicks through it, and again after a
// restart of the process.
#include "flow_fixture.h"
#include "menus/main_menu.h"
#include "menus/setting_script.h"
#include "platform/audio/audio.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "platform/ui/slider.h"

namespace {
// Plays one long session from the splash to the main menu, the settings and the quit dialog, then
// restarts on the same data directory and checks that the choices survived. Input goes through the
// scripted mouse and keys, so the widgets react as they would to a player. The second half depends
// on the values set in the first: music 35, sensitivity 75, the vibration choice and low quality.
class FlowEndToEnd : public FlowTest {
 protected:
  void dragSlider(const std::string& name, float from, float to) {
    UiGeometry g;
    ASSERT_TRUE(scene().system<UiSystem>().geometryOf(*scene().find(name), g));
    const Rect r = g.screen();
    const float y = r.y + r.height / 2;
    mouseAt({r.x + r.width * from, y}, true);
    // Five held frames walk the handle along: from 0.8 to 0.35 they stop at 0.71, 0.62, 0.53, 0.44
    // and 0.35. The release at the last point then moves nothing.
    for (int i = 1; i <= 5; ++i) mouseAt({r.x + r.width * (from + (to - from) * static_cast<float>(i) / 5), y}, true);
    mouseAt({r.x + r.width * to, y}, false);
  }
};
}  // namespace

TEST_F(FlowEndToEnd, LaunchSettingsQuitDialogAndARestart) {
  start("Startup");
  seconds(1.9f);
  ASSERT_EQ(sceneName(), "Startup") << "the splash stays two seconds";
  ASSERT_TRUE(runUntilScene("MainMenu", 1));
  frame();

  click("SETTING");
  EXPECT_TRUE(shown("LoadingWindow"));
  ASSERT_TRUE(runUntilScene("Setting", 1));
  frame();
  dragSlider("MusicSlider", 0.8f, 0.35f);
  dragSlider("SensitivitySlider", 0.2f, 0.75f);
  click("vibrateOn");
  // The click flips whatever the default was, so the result is noted here and compared after the
  // restart.
  const bool vibrate = ProfileManager::setttings->IsVibrate();
  click("lowQ");
  SettingScript* screen = scene().findComponent<SettingScript>();
  EXPECT_FLOAT_EQ(screen->MusicSlider->value(), 35);
  EXPECT_FLOAT_EQ(screen->audioSource->volume(), 0.35f);
  click("CLOSE");
  ASSERT_TRUE(runUntilScene("MainMenu", 1));
  frame();

  tapKey(KeyCode::Escape);
  ASSERT_TRUE(shown("ExitWindow"));
  EXPECT_EQ(textOf("m_TxtCash1"), std::to_string(ProfileManager::userProfile->Cash()));
  click("NO");
  EXPECT_FALSE(shown("ExitWindow"));
  EXPECT_FALSE(Engine::instance().quitRequested());

  // The profiles are dropped and the store is reopened, so the values checked below can come only
  // from disk.
  restartProcess();
  start("Startup");
  ASSERT_TRUE(runUntilScene("MainMenu", 3));
  frame();
  EXPECT_FLOAT_EQ(ProfileManager::setttings->MusicVolume(), 35);
  EXPECT_FLOAT_EQ(ProfileManager::setttings->Sensitivity(), 75);
  EXPECT_EQ(ProfileManager::setttings->IsVibrate(), vibrate);
  EXPECT_EQ(ProfileManager::setttings->GraphicsQualitiy(), 0);
  EXPECT_FLOAT_EQ(scene().findComponent<MainMenu>()->audioSource->volume(), 0.35f) << "the menu plays at the saved volume";
  click("SETTING");
  ASSERT_TRUE(runUntilScene("Setting", 1));
  frame();
  // The earlier pointer belonged to a scene that is gone, so the component is looked up again.
  screen = scene().findComponent<SettingScript>();
  EXPECT_FLOAT_EQ(screen->MusicSlider->value(), 35);
  EXPECT_FLOAT_EQ(screen->SensitivityImg->fillAmount, 0.75f);
  EXPECT_TRUE(screen->lowQ->isOn());
}
