// The desktop window choice in settings.ini, and the two columns of menu labels.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "menus/language.h"
#include "menus/settings_display.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/game_paths.h"
#include "platform/render/screen.h"
#include "support/temp_folder.h"

namespace {
// Gives each test its own folder for settings.ini and collects every logged line, so a test can
// check both the parsed values and the complaints made about the file.
class DisplaySettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tempFolder.path();
    ASSERT_FALSE(dir.empty());
    // The callback holds a pointer to this fixture and appends to its vector, so TearDown() has to
    // remove the listener before the fixture is destroyed.
    listener = Debug::addListener([this](std::string_view line) { lines.emplace_back(line); });
    Debug::setEcho(false);
    Engine::instance().resetAll();
  }
  void TearDown() override {
    Debug::setEcho(true);
    Debug::removeListener(listener);
    Engine::instance().resetAll();
  }
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before a test loads it. Opening it truncates, so a second call replaces the earlier
  // content.
  void write(const std::string& content) { std::ofstream(dir / DisplaySettings::FILE_NAME) << content; }
  // Counts matching lines, not matches: a line that holds the text twice still adds one.
  int loggedCount(std::string_view part) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::filesystem::path dir;
  TempFolder tempFolder{"circuitsix-display"};
  int listener = 0;
  std::vector<std::string> lines;
};
}  // namespace

TEST_F(DisplaySettingsTest, NothingSavedYetGivesNothing) { EXPECT_FALSE(DisplaySettings::load(dir).has_value()); }

// Earlier versions kept settings.ini in the data folder; it now lives in the config folder.
TEST_F(DisplaySettingsTest, AFileOnlyInTheOldPlaceIsReadOnceAndSavedToTheConfigFolder) {
  const std::filesystem::path config = dir / "config";
  // The data folder is the one write() uses and the config folder is a different one, so at the
  // first load the file exists only in the data folder.
  GamePaths::use({dir.string(), config.string(), (dir / "state").string(), (dir / "cache").string()});
  write("width=1280\nheight=720\nfullscreen=0\n");

  auto loaded = DisplaySettings::load();
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->window, (WindowSize{1280, 720}));
  // No save() has been called yet, so the copy in the config folder was made by load() itself.
  EXPECT_TRUE(std::filesystem::exists(config / DisplaySettings::FILE_NAME));

  // The old copy is left alone and no longer read: the config folder's file wins.
  write("width=1920\nheight=1080\nfullscreen=1\n");
  EXPECT_EQ(DisplaySettings::load()->window, (WindowSize{1280, 720}));
  DisplaySettings full;
  full.fullScreen = true;
  ASSERT_TRUE(full.save());
  EXPECT_TRUE(DisplaySettings::load(config)->fullScreen);
  // The paths are process-wide and would outlast this test, so the split into separate folders is
  // undone.
  GamePaths::use(GamePaths::allIn(dir.string()));
}

TEST_F(DisplaySettingsTest, SavedChoiceComesBackAndIsPlainText) {
  DisplaySettings s;
  s.window = {1280, 720};
  s.fullScreen = true;
  s.uncappedFrameRate = true;
  ASSERT_TRUE(s.save(dir));
  auto loaded = DisplaySettings::load(dir);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(*loaded, s);
  std::ifstream in(dir / DisplaySettings::FILE_NAME);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(all.find("width=1280\n"), std::string::npos);
  EXPECT_NE(all.find("height=720\n"), std::string::npos);
  EXPECT_NE(all.find("fullscreen=1\n"), std::string::npos);
  EXPECT_NE(all.find("uncapped=1\n"), std::string::npos);
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename(), DisplaySettings::FILE_NAME) << "no temporary file is left behind";
}

TEST_F(DisplaySettingsTest, BadLinesAreLoggedAndKeepTheirDefaults) {
  write("# hand edited\n\n  width = 1024 \nheight=abc\nfullscreen=maybe\ncolour=blue\njunk\nwidth=99999\n");
  auto loaded = DisplaySettings::load(dir);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->window.width, 1024) << "spaces around keys and values are fine";
  EXPECT_EQ(loaded->window.height, DisplaySettings().window.height);
  EXPECT_FALSE(loaded->fullScreen);
  EXPECT_EQ(loggedCount("keeping the default"), 5);
  EXPECT_EQ(loggedCount("line 4: height 'abc'"), 1);
  EXPECT_EQ(loggedCount("unknown setting 'colour'"), 1);
  EXPECT_EQ(loggedCount("line 8: width '99999'"), 1);
}

TEST_F(DisplaySettingsTest, BinaryGarbageDoesNotCrash) {
  std::string garbage;
  // As 73 is odd, the sequence runs through all 256 byte values before it repeats, so the file
  // holds NUL bytes, line breaks and equals signs, and is the same on every run.
  for (int i = 0; i < 2000; ++i) garbage += static_cast<char>((i * 73 + 11) % 256);
  write(garbage);
  // Garbage holds no window choice, or a sane one.
  if (auto loaded = DisplaySettings::load(dir)) {
    EXPECT_GE(loaded->window.width, DisplaySettings::MIN_WIDTH);
    EXPECT_LE(loaded->window.width, DisplaySettings::MAX_WIDTH);
  }
}

TEST_F(DisplaySettingsTest, OtherSettingsInTheFileAreKeptAndAreNoWindowChoice) {
  write("# mine\nlanguage=vi\n");
  EXPECT_FALSE(DisplaySettings::load(dir).has_value()) << "a file without window keys must not pin the window";
  DisplaySettings s;
  s.window = {1280, 720};
  // Saving merges into the existing file: the window keys are added while the comment and the
  // language line stay.
  ASSERT_TRUE(s.save(dir));
  std::ifstream in(dir / DisplaySettings::FILE_NAME);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(content.find("language=vi"), std::string::npos);
  EXPECT_NE(content.find("# mine"), std::string::npos);
  auto loaded = DisplaySettings::load(dir);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->window, (WindowSize{1280, 720}));
  // The language key is no display setting, yet it is accepted silently, unlike 'colour' in the
  // bad-lines test.
  EXPECT_EQ(loggedCount("unknown setting"), 0);
}

TEST_F(DisplaySettingsTest, UnwritableDirectoryFailsWithAMessage) {
  DisplaySettings s;
  // Neither folder exists, so the file cannot be created; the caller learns it from the return
  // value and the log, not from an exception.
  EXPECT_FALSE(s.save(dir / "missing" / "deeper"));
  EXPECT_GE(loggedCount("cannot write"), 1);
}

TEST_F(DisplaySettingsTest, ApplyAsksTheDriverForTheWindow) {
  DisplaySettings s;
  s.window = {1920, 1080};
  // The choice is left as a request that takeResolutionRequest() hands over, so the test needs no
  // real window.
  s.apply();
  auto r = Screen::takeResolutionRequest();
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->width, 1920);
  EXPECT_EQ(r->height, 1080);
  EXPECT_FALSE(r->fullScreen);
}

TEST(LanguageLabels, BothColumnsAndTheInitialOne) {
  // The initial column is what a fresh process has; this program has not switched yet.
  EXPECT_EQ(Language::FREECOIN, "");
  EXPECT_EQ(Language::CREDIT, "CREDITS");
  // Switching rewrites the shared label strings in place, so they must be read after the call.
  Language::ChangeLangToVn();
  EXPECT_EQ(Language::SETTING, "C\u00C0I \u0110\u1EB6T");
  EXPECT_EQ(Language::BACK, "TR\u01AF\u1EDAC");
  EXPECT_EQ(Language::ACHIEVEMENT, "DANH HI\u1EC6U");
  EXPECT_EQ(Language::SHOP, "H\u00C0NG");
  EXPECT_EQ(Language::QUICKRACE, "QUICK RACE");
  EXPECT_EQ(Language::FREECOIN, "FREE");
  // Precomposed: "CÀI ĐẶT" is 7 code points, 11 bytes of UTF-8 (not a base letter plus marks).
  EXPECT_EQ(Language::SETTING.size(), 11u);
  // The labels are shared by the whole process, so this also leaves English behind for tests that
  // run later.
  Language::ChangeLangToEn();
  const std::vector<std::string> english = {Language::BACK,    Language::QUICKRACE, Language::CAREERMODE,
                                            Language::SETTING, Language::ACHIEVEMENT, Language::SHOP,
                                            Language::FREECOIN, Language::MOREGAME, Language::FACEBOOK,
                                            Language::CREDIT};
  EXPECT_EQ(english, (std::vector<std::string>{"BACK", "QUICK RACE", "CAREER MODE", "SETTING", "ACHIEVEMENT", "SHOP",
                                               "FREE", "MORE GAME", "FACEBOOK", "CREDITS"}));
}
