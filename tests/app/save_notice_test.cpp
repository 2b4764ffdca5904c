// The one line the player is told when progress could not be saved, in the menu language.
#include "app/save_notice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/gui/painter.h"
#include "platform/gui/rich_text.h"
#include "platform/store/player_prefs.h"
#include "platform/store/save_problem.h"
#include "platform/ui/messages.h"
#include "support/temp_folder.h"

TEST(SaveNotice, SpeaksTheMenuLanguageForEveryProblem) {
  ASSERT_TRUE(Messages::load()) << Messages::file();
  // A new SaveProblem value must be added to this list by hand, and to the one in the layout test
  // below.
  for (SaveProblem p : {SaveProblem::DISK_FULL, SaveProblem::NEWER_FORMAT, SaveProblem::DAMAGED_FILE,
                        SaveProblem::NO_FILE, SaveProblem::WRITE_FAILED}) {
    // The whole English sentence is the key of the translation, so a change in describe() or in
    // the prefix also needs a change in the message file.
    const std::string english = "Progress could not be saved: " + std::string(describe(p));
    EXPECT_FALSE(Messages::textIn(english, "vi").empty()) << english;
  }

  // A data folder that cannot be made: the store runs in memory and every save fails.
  TempFolder folder{"circuitsix-notice"};
  // A plain file stands where the path needs a folder, so "sub" cannot be created.
  std::ofstream(folder.path() / "not-a-dir") << "x";
  // The failure is intended; its log lines are kept out of the test output until the save has been
  // tried.
  Debug::setEcho(false);
  PlayerPrefs::open(folder.path() / "not-a-dir" / "sub");
  PlayerPrefs::instance().setInt("cash", 5);
  EXPECT_FALSE(PlayerPrefs::instance().save());
  Debug::setEcho(true);

  Messages::setLanguage("en");
  EXPECT_EQ(SaveNotice::text(), "Progress could not be saved: the save file cannot be opened");
  Messages::setLanguage("vi");
  EXPECT_EQ(SaveNotice::text(), Messages::textIn("Progress could not be saved: the save file cannot be opened", "vi"));
  // The line above would also pass if both sides fell back to the same English text; this one
  // proves the wording is Vietnamese. The escape takes exactly four hex digits, so the "ng" after
  // it stays text.
  EXPECT_NE(SaveNotice::text().find("Kh\u00F4ng"), std::string::npos) << SaveNotice::text();
  // Language and store are shared by the whole process and are put back for the tests that follow.
  Messages::setLanguage("en");
  PlayerPrefs::close();
}

TEST(SaveNotice, EveryWordingFitsItsStripOnOneLine) {
  ASSERT_TRUE(Messages::load()) << Messages::file();
  for (const char* language : {"en", "vi"}) {
    for (SaveProblem p : {SaveProblem::DISK_FULL, SaveProblem::NEWER_FORMAT, SaveProblem::DAMAGED_FILE,
                          SaveProblem::NO_FILE, SaveProblem::WRITE_FAILED}) {
      const std::string text =
          Messages::textIn("Progress could not be saved: " + std::string(describe(p)), language);
      TextBox box;
      box.box = SaveNotice::STRIP;
      box.size = SaveNotice::FONT_SIZE;
      // Only the layout is computed, with the strip and font size the notice itself declares, so
      // no window is needed.
      const TextLayout laid =
          Painter::layoutText(parseRichText(text, Color::white(), FontStyle::Bold, false), box, Font{}, 1.0f);
      EXPECT_LE(laid.width, SaveNotice::STRIP.width) << language << ": " << text;
    }
  }
}
