// The settings screen: what it shows, what each control changes, and what Close keeps.
#include <cstdlib>
#include <fstream>
#include <optional>

#include "flow_fixture.h"
#include "menus/setting_script.h"
#include "menus/settings_display.h"
#include "menus/sound_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/messages.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace {
// Sets environment variables (null unsets) for a scope and puts the old values back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (auto [name, value] : values) {
      const char* old = std::getenv(name);
      // The old value is copied into a string before setenv() runs, because the pointer from
      // getenv() may not survive a change to the environment.
      saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      if (value)
        setenv(name, value, 1);
      else
        unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    // Entries are restored in the order they were saved, which relies on each name being listed
    // once.
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

 private:
  // An empty optional means the variable was not set before; it is then unset again, which is not
  // the same as setting it to an empty text.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Opens the settings screen on a loaded profile and works its controls through simulated mouse and
// keys. Tests that store values do so before open(), because the screen takes them over when it
// starts.
class SettingsTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // settings() dereferences a pointer of ProfileManager, so the profile has to be initialised
    // before a test touches it. Tests that call restartProcess() and then read settings() repeat
    // this call.
    ProfileManager::init();
  }
  // The reference points into the current scene, so it is good only until another scene is loaded;
  // tests that reopen the screen fetch a new one.
  SettingScript& open() {
    start("Setting");
    frame();
    SettingScript* s = scene().findComponent<SettingScript>();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  Settings& settings() { return *ProfileManager::setttings; }
  // Presses the mouse on a slider at a fraction of its width.
  void pressSliderAt(const std::string& name, float fraction) {
    // A failed ASSERT in a helper leaves only the helper, and the calling test goes on.
    UiGeometry g;
    ASSERT_TRUE(scene().system<UiSystem>().geometryOf(*scene().find(name), g));
    Rect r = g.screen();
    // The point lies halfway down the slider and the given fraction along it: on a slider from 0
    // to 100, a fraction of 0.4 gives the value 40. Press and release happen at the same point, so
    // this is a click and not a drag.
    Vector2 at{r.x + r.width * fraction, r.y + r.height / 2};
    mouseAt(at, true);
    mouseAt(at, false);
  }
  // The name must belong to an object that find() can see and that has a Toggle, since neither
  // lookup is checked.
  bool isOn(const std::string& name) { return scene().find(name)->getComponent<Toggle>()->isOn(); }
};
}  // namespace

TEST_F(SettingsTest, ShowsTheStoredValuesWithTheirBars) {
  settings().setMusicVolume(30);
  settings().setSoundVolume(70);
  settings().setSensitivity(55);
  settings().setGraphicsQualitiy(1);
  settings().setIsVibrate(false);
  ProfileManager::userProfile->setCash(4200);
  SettingScript& s = open();
  EXPECT_FLOAT_EQ(s.MusicSlider->value(), 30);
  EXPECT_FLOAT_EQ(s.SoundSlider->value(), 70);
  EXPECT_FLOAT_EQ(s.SensitivitySlider->value(), 55);
  // Settings run from 0 to 100 while bars and audio volume run from 0 to 1, so a stored 30 shows
  // as 0.3 here and in the music volume below.
  EXPECT_FLOAT_EQ(s.MusicImg->fillAmount, 0.3f);
  EXPECT_FLOAT_EQ(s.SoundImg->fillAmount, 0.7f);
  EXPECT_FLOAT_EQ(s.SensitivityImg->fillAmount, 0.55f);
  EXPECT_FALSE(s.lowQ->isOn());
  EXPECT_TRUE(s.mediumQ->isOn());
  EXPECT_FALSE(s.highQ->isOn());
  EXPECT_FALSE(s.vibrateOn->isOn());
  EXPECT_EQ(textOf("m_TxtCash"), "4200");
  EXPECT_TRUE(s.audioSource->isPlaying());
  EXPECT_FLOAT_EQ(s.audioSource->volume(), 0.3f);
}

TEST_F(SettingsTest, QualityTogglesFollowTheStoredValueAndAnUnknownOneSwitchesNone) {
  // 0, 1 and 2 are low, medium and high. For 3 and -1 all three toggles stay off, and the stored
  // number is neither clamped nor replaced.
  for (int stored : {0, 1, 2, 3, -1}) {
    settings().setGraphicsQualitiy(stored);
    SettingScript& s = open();
    EXPECT_EQ(s.lowQ->isOn(), stored == 0) << stored;
    EXPECT_EQ(s.mediumQ->isOn(), stored == 1) << stored;
    EXPECT_EQ(s.highQ->isOn(), stored == 2) << stored;
    EXPECT_EQ(settings().GraphicsQualitiy(), stored) << "showing writes nothing back";
  }
}

TEST_F(SettingsTest, MusicSliderAtFortySetsTheVolumeTheBarAndTheMusicAtOnce) {
  SettingScript& s = open();
  pressSliderAt("MusicSlider", 0.4f);
  EXPECT_FLOAT_EQ(settings().MusicVolume(), 40);
  EXPECT_FLOAT_EQ(s.MusicImg->fillAmount, 0.4f);
  EXPECT_FLOAT_EQ(s.audioSource->volume(), 0.4f);
  pressSliderAt("SoundSlider", 0.9f);
  pressSliderAt("SensitivitySlider", 0.1f);
  EXPECT_FLOAT_EQ(settings().SoundVolume(), 90);
  EXPECT_FLOAT_EQ(s.SoundImg->fillAmount, 0.9f);
  EXPECT_FLOAT_EQ(settings().Sensitivity(), 10);
  EXPECT_FLOAT_EQ(s.SensitivityImg->fillAmount, 0.1f);
  EXPECT_FLOAT_EQ(s.audioSource->volume(), 0.4f) << "only the music slider changes the music";
}

TEST_F(SettingsTest, FocusedSliderStepsWithTheArrowKeys) {
  settings().setSoundVolume(50);
  SettingScript& s = open();
  // Arrow keys go to the focused control, so without this the presses would not reach the slider.
  scene().system<UiSystem>().setFocus(s.SoundSlider);
  // Two steps up and one down from 50: 55, 60, 55.
  tapKey(KeyCode::RightArrow);
  tapKey(KeyCode::RightArrow);
  tapKey(KeyCode::LeftArrow);
  EXPECT_FLOAT_EQ(settings().SoundVolume(), 55) << "5 % a press";
  EXPECT_FLOAT_EQ(s.SoundImg->fillAmount, 0.55f);
}

TEST_F(SettingsTest, QualityIsStoredButNotAppliedHere) {
  settings().setGraphicsQualitiy(0);
  open();
  // Taken once the screen is open, so the comparison below covers only what the click does.
  const int levelBefore = quality.qualityLevel();
  click("highQ");
  EXPECT_EQ(settings().GraphicsQualitiy(), 2);
  EXPECT_TRUE(logged("2"));
  EXPECT_EQ(quality.qualityLevel(), levelBefore) << "quality changes in the next race";
  EXPECT_FALSE(isOn("lowQ"));
  click("highQ");  // clicking the chosen one keeps it
  EXPECT_TRUE(isOn("highQ"));
  click("lowQ");
  EXPECT_EQ(settings().GraphicsQualitiy(), 0);
  EXPECT_FALSE(isOn("highQ"));
}

TEST_F(SettingsTest, VibrationToggleFlipsTheSetting) {
  settings().setIsVibrate(true);
  open();
  click("vibrateOn");
  EXPECT_FALSE(settings().IsVibrate());
  click("vibrateOn");
  EXPECT_TRUE(settings().IsVibrate());
}

TEST_F(SettingsTest, CloseFlushesTheStoreSoTheValuesSurviveARestart) {
  open();
  pressSliderAt("MusicSlider", 0.25f);
  click("highQ");
  click("CLOSE");
  EXPECT_EQ(LoadingScreen::sceneName, "MainMenu");
  EXPECT_TRUE(shown("LoadingWindow"));
  EXPECT_TRUE(runUntilScene("MainMenu", 1));

  // Drops what is held in memory, so the values read after init() can only come from what closing
  // the screen wrote.
  restartProcess();
  ProfileManager::init();
  EXPECT_FLOAT_EQ(settings().MusicVolume(), 25);
  EXPECT_EQ(settings().GraphicsQualitiy(), 2);
}

TEST_F(SettingsTest, LeavingWithoutCloseKeepsTheChangesOnlyInMemory) {
  const float before = settings().MusicVolume();
  // Writes the starting state out first, so that the restart has a known value to come back to.
  PlayerPrefs::instance().save();
  open();
  pressSliderAt("MusicSlider", 0.25f);
  // If the starting volume were already 25, the final check would pass whether or not the change
  // had been lost.
  ASSERT_NE(before, 25.0f);
  restartProcess();  // the process ends with the change unflushed
  ProfileManager::init();
  EXPECT_FLOAT_EQ(settings().MusicVolume(), before);
}

TEST_F(SettingsTest, BackKeyClosesTheScreen) {
  // Each key closes the screen, so the next one needs it opened again.
  for (KeyCode key : {KeyCode::Escape, KeyCode::JoystickB}) {
    open();
    tapKey(key);
    EXPECT_TRUE(shown("LoadingWindow"));
    EXPECT_TRUE(runUntilScene("MainMenu", 1));
  }
}

TEST_F(SettingsTest, WindowChoiceIsAskedForAtOnceAndSavedOnlyWhenChanged) {
  const auto file = dataDir / DisplaySettings::FILE_NAME;
  open();
  click("CLOSE");
  EXPECT_TRUE(runUntilScene("MainMenu", 1));
  EXPECT_FALSE(std::filesystem::exists(file)) << "a visit that changes nothing writes nothing";
  // Opening and closing alone must not ask for a window either, or each visit would resize it.
  EXPECT_FALSE(Screen::takeResolutionRequest().has_value());

  open();
  click("WindowSize2");
  // The request is there straight after the click, before the screen is closed. Taking it also
  // clears the way for the next check, which must see a request made by the full screen toggle.
  auto request = Screen::takeResolutionRequest();
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->width, 1920);
  EXPECT_EQ(request->height, 1080);
  EXPECT_FALSE(request->fullScreen);
  click("fullScreenOn");
  request = Screen::takeResolutionRequest();
  ASSERT_TRUE(request.has_value());
  EXPECT_TRUE(request->fullScreen);
  click("CLOSE");
  EXPECT_TRUE(runUntilScene("MainMenu", 1));

  restartProcess();
  // Reads the file directly, so a failure here points at saving, while one in the checks below
  // points at how the screen shows the saved choice.
  auto saved = DisplaySettings::load(dataDir);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->window, (WindowSize{1920, 1080}));
  EXPECT_TRUE(saved->fullScreen);
  SettingScript& s = open();
  EXPECT_TRUE(s.fullScreenOn->isOn());
  EXPECT_TRUE(s.windowSizeToggles[2]->isOn());
  EXPECT_FALSE(s.windowSizeToggles[0]->isOn());
}

TEST_F(SettingsTest, FullScreenToggleShowsTheWindowAsItIs) {
  // Saved as a window, but this run is full screen (--fullscreen, or F11): the toggle says so,
  // and the other way round; with no window reported, the saved choice shows.
  const struct { bool saved; std::optional<bool> window; bool shown; } cases[] = {
      {false, true, true}, {true, false, false}, {true, std::nullopt, true}, {false, std::nullopt, false}};
  for (const auto& c : cases) {
    DisplaySettings saved;
    saved.fullScreen = c.saved;
    ASSERT_TRUE(saved.save(dataDir));
    // Forgets the state reported in the previous case; otherwise the cases without a window report
    // would see that one.
    Screen::reset();
    if (c.window) Screen::reportFullScreen(*c.window);
    SettingScript& s = open();
    EXPECT_EQ(s.fullScreenOn->isOn(), c.shown) << c.saved << " " << c.window.value_or(false);
  }
}

TEST_F(SettingsTest, FullScreenKeyWhileTheScreenIsOpenMovesTheToggleAndSizeChoicesKeepIt) {
  SettingScript& s = open();
  ASSERT_FALSE(s.fullScreenOn->isOn());
  Screen::reportFullScreen(true);  // F11 pressed on this screen
  // The screen picks up the reported state while it runs, so a frame has to pass before the toggle
  // moves.
  frame();
  EXPECT_TRUE(s.fullScreenOn->isOn());
  click("WindowSize1");
  auto request = Screen::takeResolutionRequest();
  ASSERT_TRUE(request.has_value());
  EXPECT_TRUE(request->fullScreen) << "choosing a size must not leave the full screen F11 chose";
  EXPECT_EQ(request->width, 1280);

  Screen::reportFullScreen(false);  // and F11 again
  frame();
  EXPECT_FALSE(s.fullScreenOn->isOn());
  // The choice held by the screen has to follow as well as the toggle, because that is separate
  // state from what is drawn.
  EXPECT_FALSE(s.display().fullScreen);
}

TEST_F(SettingsTest, LanguageChoiceRelabelsTheScreenAndTheMainMenu) {
  open();
  EXPECT_EQ(textOf("Title"), "SETTING");
  EXPECT_TRUE(isOn("English"));
  click("Vietnamese");
  EXPECT_EQ(textOf("Title"), "C\u00C0I \u0110\u1EB6T");
  EXPECT_EQ(textOf("BACKLabel"), "TR\u01AF\u1EDAC");
  EXPECT_FALSE(isOn("English"));
  click("BACK");
  ASSERT_TRUE(runUntilScene("MainMenu", 1));
  // The main menu is loaded after the switch, so this checks that new screens take the chosen
  // language, beyond the relabelling of the open one.
  EXPECT_EQ(textOf("SETTINGCaption"), "C\u00C0I \u0110\u1EB6T");
  EXPECT_EQ(textOf("ACHIVEMENTSCaption"), "DANH HI\u1EC6U");
}

TEST_F(SettingsTest, LanguageChoiceRelabelsEveryCatalogueTextOfTheScreen) {
  open();
  EXPECT_EQ(textOf("MusicSliderLabel"), "MUSIC");
  click("Vietnamese");
  EXPECT_EQ(textOf("MusicSliderLabel"), Messages::textIn("MUSIC", "vi"));
  // Guards against a catalogue entry equal to the English text, with which the check above would
  // pass even if the label had not changed.
  EXPECT_NE(textOf("MusicSliderLabel"), "MUSIC");
}

TEST_F(SettingsTest, LanguageIsSavedAndTheFirstRunFollowsTheSystem) {
  struct Case {
    const char* lang;     // the system's LANG
    bool chooseOther;     // the player picks the other language on the settings screen
    const char* caption;  // the main menu's settings caption in the next run
  };
  const Case cases[] = {
      {"vi_VN.UTF-8", false, "C\u00C0I \u0110\u1EB6T"},
      {"en_GB.UTF-8", false, "SETTING"},
      {"vi_VN.UTF-8", true, "SETTING"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + (c.chooseOther ? ", other chosen" : ""));
    // Without a settings file the next start counts as a first run, where the system's language
    // decides.
    std::filesystem::remove(dataDir / SettingsFile::FILE_NAME);
    // LC_ALL and LC_MESSAGES take precedence over LANG, so both are unset to let LANG decide. The
    // object lives to the end of the loop body, so both runs of a case see the same environment.
    ScopedEnvironment env{{"LC_ALL", nullptr}, {"LC_MESSAGES", nullptr}, {"LANG", c.lang}};
    restartProcess();
    // The language is static state that has to be cleared by hand for the next start to choose it
    // again.
    Language::resetForTests();
    start("MainMenu");
    frame();
    // A search limited to position 0 is a prefix test, so "vi_VN.UTF-8" matches.
    const bool vietnamese = std::string(c.lang).rfind("vi", 0) == 0;
    EXPECT_EQ(Language::isVietnamese(), vietnamese);
    if (c.chooseOther) {
      open();
      click(vietnamese ? "English" : "Vietnamese");
    }
    // The second run keeps the settings file. In the third case the system still says Vietnamese,
    // but the saved English wins and the caption is SETTING.
    restartProcess();
    Language::resetForTests();
    start("MainMenu");
    frame();
    EXPECT_EQ(textOf("SETTINGCaption"), c.caption);
  }
}

namespace {
TEST_F(SettingsTest, AHugeLineOfTheSettingsFileIsSkippedAndOnlyAnExcerptLogged) {
  {
    std::ofstream out(dataDir / SettingsFile::FILE_NAME);
    // The key and equals sign are 9 characters, which with the ten million that follow give the
    // 10000009 in the log. The enclosing block closes the stream, so the file is complete before
    // the menu starts.
    out << "language=" << std::string(10'000'000, 'x') << "\nlanguage=vi\n";
  }
  Language::resetForTests();
  // Only lines logged from here on are held to the length limit below.
  logLines.clear();
  start("MainMenu");
  frame();
  EXPECT_TRUE(Language::isVietnamese()) << "the lines after it still count";
  EXPECT_TRUE(logged("10000009 characters starting 'language=xxx"));
  for (const auto& line : logLines) EXPECT_LT(line.size(), 400u);
}
}  // namespace

TEST_F(SettingsTest, MasterVolumeAndTheMuteKeyReachTheMixerAndAreSaved) {
  SettingScript& s = open();
  ASSERT_NE(s.MasterSlider, nullptr);
  EXPECT_FLOAT_EQ(AudioMixer::instance().masterVolume(), 1.0f);
  s.MasterSlider->setValue(40);
  EXPECT_FLOAT_EQ(AudioMixer::instance().masterVolume(), 0.4f);
  EXPECT_FLOAT_EQ(s.MasterImg->fillAmount, 0.4f);
  // Muting silences the mixer without touching the chosen volume, which is why the second press
  // can return to 0.4.
  tapKey(KeyCode::M);
  EXPECT_FLOAT_EQ(AudioMixer::instance().masterVolume(), 0.0f) << "M mutes";
  tapKey(KeyCode::M);
  EXPECT_FLOAT_EQ(AudioMixer::instance().masterVolume(), 0.4f) << "and M again brings the sound back";
  // This third press leaves the sound muted for the restart, and the screen is never closed, so
  // the mute is saved without Close.
  tapKey(KeyCode::M);

  restartProcess();
  SoundSettings::resetForTests();
  start("MainMenu");
  frame();
  EXPECT_TRUE(SoundSettings::muted()) << "the next run starts muted";
  EXPECT_FLOAT_EQ(AudioMixer::instance().masterVolume(), 0.0f);
  // Volume and mute are stored separately: the slider still shows 40 while the mixer is at 0.
  EXPECT_FLOAT_EQ(open().MasterSlider->value(), 40);
}
