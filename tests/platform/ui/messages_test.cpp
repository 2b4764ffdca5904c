// Reading the catalogue file: bad lines are reported and never lose the rest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/ui/messages.h"

namespace {
// Each test writes a small tab-separated catalogue to a temporary path, points Messages at it and
// checks loading, language choice and lookup. Log lines are captured through a listener into
// logged, so a test can count reports as well as results. The file setting, the echo flag and the
// listener outlive a single test, so SetUp and TearDown change and restore them in pairs.
class MessagesFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test programs running at the same time from writing over
    // each other's catalogue.
    path = std::filesystem::temp_directory_path() / ("circuitsix-messages-" + std::to_string(::getpid()) + ".tsv");
    listener = Debug::addListener([this](std::string_view line) { logged.emplace_back(line); });
    Debug::setEcho(false);
    saved = Messages::file();
  }
  void TearDown() override {
    Messages::setFile(saved);
    Debug::setEcho(true);
    // The listener captures this, so it has to go before the fixture object does.
    Debug::removeListener(listener);
    std::filesystem::remove(path);
  }
  void use(const std::string& content) {
    // The unnamed stream closes at the end of this statement, so the content is on disk before
    // Messages is given the path.
    std::ofstream(path) << content;
    Messages::setFile(path.string());
  }
  std::filesystem::path path;
  std::string saved;
  int listener = 0;
  std::vector<std::string> logged;
};
}  // namespace

TEST_F(MessagesFile, BadLinesAreLoggedAndTheRestIsKept) {
  use("en\tvi\n# comment\nYES\tC\xC3\x93\nNO\nYES\tdup\n\tnothing\nTWO\\nLINES\tHAI\\nD\xC3\x92NG\n");
  ASSERT_TRUE(Messages::load());
  Messages::setLanguage("vi");
  // The first translation of YES stands; the later row with dup is logged and dropped.
  EXPECT_EQ(Messages::tr("YES"), "C\xC3\x93");
  EXPECT_EQ(Messages::tr("NO"), "NO") << "a missing translation shows the English";
  EXPECT_EQ(Messages::tr("TWO\\nLINES"), "TWO\\nLINES") << "keys are matched as written in code";
  // The catalogue holds a backslash and an n in both columns; loading turns each pair into a real
  // line break, so the key has to be looked up with one.
  EXPECT_EQ(Messages::tr("TWO\nLINES"), "HAI\nD\xC3\x92NG");
  EXPECT_EQ(Messages::tr("1000"), "1000") << "text outside the catalogue passes through";
  EXPECT_EQ(Messages::keys().size(), 3u);
  EXPECT_EQ(logged.size(), 3u) << "short line, duplicate and keyless line are each reported";
}

TEST_F(MessagesFile, MissingOrBrokenFileFallsBackToEnglish) {
  // The second content has its language columns swapped, which makes the header unusable even
  // though its YES row is well formed.
  for (const char* content : {"", "vi\ten\nYES\tC\xC3\x93\n"}) {
    use(content);
    EXPECT_FALSE(Messages::load());
    Messages::setLanguage("vi");
    EXPECT_EQ(Messages::language(), "en");
    EXPECT_EQ(Messages::tr("YES"), "YES");
  }
  Messages::setFile((path.string() + ".absent"));
  EXPECT_FALSE(Messages::load());
  EXPECT_FALSE(logged.empty());
}

TEST_F(MessagesFile, LanguageChosenBeforeTheFileIsReadIsKept) {
  use("en\tvi\nYES\tC\xC3\x93\n");
  Messages::setLanguage("vi");
  // There is no explicit load here: the lookup itself brings the file in, after the language was
  // chosen.
  EXPECT_EQ(Messages::tr("YES"), "C\xC3\x93");
  use("en\tvi\nYES\tC\xC3\x93\n");  // a new file keeps the language
  EXPECT_EQ(Messages::tr("YES"), "C\xC3\x93");
  Messages::setLanguage("en");
}
