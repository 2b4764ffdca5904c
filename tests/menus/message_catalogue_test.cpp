// The message catalogue: every message has a text in every language, the given Vietnamese
// menu labels are the catalogue's, and every text a screen shows comes from the catalogue.
#include <cctype>
#include <regex>
#include <set>

#include "content/screens/career_screens.h"
#include "platform/input/key_names.h"
#include "platform/ui/messages.h"
#include "race/game_data.h"
#include "result_fixture.h"

namespace {
bool hasLetters(const std::string& s) {
  for (unsigned char c : s)
    if (std::isalpha(c) || c >= 0x80) return true;
  return false;
}

class MessageCatalogueTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    registerCareerScreens();
  }
  // Every text with letters the scene holds, shown or not.
  std::set<std::string> sceneTexts() {
    std::set<std::string> out;
    for (Text* t : scene().findComponents<Text>(true))
      if (hasLetters(t->text)) out.insert(t->text);
    return out;
  }
  // The catalogue message the text was made from, numbers filled in; empty when none.
  static std::string messageOf(const std::string& text) {
    if (!Messages::textIn(text, "en").empty()) return text;
    for (const std::string& key : Messages::keys()) {
      if (key.find('{') == std::string::npos) continue;
      std::string pattern;
      for (char c : key) pattern += std::isalnum(static_cast<unsigned char>(c)) || c == ' ' ? std::string(1, c) : std::string("\\") + c;
      pattern = std::regex_replace(pattern, std::regex(R"(\\\{\d\\\})"), "[0-9.]+");
      if (std::regex_match(text, std::regex(pattern))) return key;
    }
    return "";
  }
  // Texts that are names, not words: the cars', the game's, window sizes, keys and buttons.
  static bool isName(const std::string& text) {
    if (text == "CIRCUIT SIX" || std::regex_match(text, std::regex("[0-9]+ x [0-9]+"))) return true;
    if (keyNamed(text) != KeyCode::None) return true;
    for (int car = 0; car < GameData::CAR_COUNT; ++car)
      if (text == GameData::getCarName(car)) return true;
    return false;
  }
};
}  // namespace

TEST_F(MessageCatalogueTest, EveryMessageHasEveryLanguage) {
  ASSERT_TRUE(Messages::load()) << Messages::file();
  const auto& languages = Messages::languages();
  ASSERT_EQ(languages, (std::vector<std::string>{"en", "vi"}));
  const std::vector<std::string> keys = Messages::keys();
  EXPECT_GT(keys.size(), 100u);
  for (const std::string& key : keys)
    for (const std::string& language : languages)
      EXPECT_FALSE(Messages::textIn(key, language).empty()) << "'" << key << "' has no " << language << " text";
}

TEST_F(MessageCatalogueTest, MenuLabelsMatchTheLanguageLabels) {
  Language::ChangeLangToVn();
  EXPECT_EQ(Messages::tr("BACK"), Language::BACK);
  EXPECT_EQ(Messages::tr("SETTING"), Language::SETTING);
  EXPECT_EQ(Messages::tr("ACHIEVEMENT"), Language::ACHIEVEMENT);
  EXPECT_EQ(Messages::tr("SHOP"), Language::SHOP);
  Language::ChangeLangToEn();
  EXPECT_EQ(Messages::tr("SETTING"), "SETTING");
}

TEST_F(MessageCatalogueTest, EveryScreenSpeaksTheChosenLanguage) {
  // Each screen built in English shows only catalogue messages (or names); built in
  // Vietnamese, none of those messages is left in English unless it reads the same.
  for (const char* name : {"Startup", "MainMenu", "Setting", "CareerMod", "QuickRace", "Buy", "Showroom",
                           "Achievement", "SLevel_0"}) {
    SCOPED_TRACE(name);
    Language::ChangeLangToEn();
    start(name);
    frame();
    const std::set<std::string> english = sceneTexts();
    EXPECT_FALSE(english.empty());
    for (const std::string& text : english)
      if (!isName(text)) {
        EXPECT_FALSE(messageOf(text).empty()) << "'" << text << "' is not in the catalogue";
      }

    Language::ChangeLangToVn();
    start(name);
    frame();
    for (const std::string& text : sceneTexts())
      if (const std::string key = messageOf(text); english.count(text) && !isName(text) && !key.empty()) {
        EXPECT_EQ(Messages::textIn(key, "vi"), key) << "'" << text << "' shows in English";
      }
  }
}

TEST_F(MessageCatalogueTest, FormatFillsNumberedPlaces) {
  EXPECT_EQ(Messages::format("You have to finish level {0} to play this!", {"5"}),
            "You have to finish level 5 to play this!");
  Language::ChangeLangToVn();
  const std::string vi = Messages::format("You have to finish level {0} to play this!", {"5"});
  EXPECT_NE(vi.find('5'), std::string::npos);
  EXPECT_EQ(vi.find("{0}"), std::string::npos);
}
