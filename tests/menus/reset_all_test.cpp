// Engine::resetAll gives the next test what a fresh process has, whichever service or game
// folder a test left changed. Each row dirties one piece of class-wide state.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "menus/language.h"
#include "menus/loading_screen.h"
#include "menus/sound_settings.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_screen.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/quality_settings.h"
#include "platform/render/screen.h"
#include "profile/data_encryption.h"
#include "race/game.h"
#include "race/game_data.h"

namespace {

// One row of the table. "change" moves a piece of state away from its starting value and "fresh"
// tells whether it is back there, so the two must look at the same state.
struct Dirtied {
  const char* what;
  std::function<void()> change;
  std::function<bool()> fresh;
};
// GoogleTest finds this by argument type, so it has to stay in the namespace of Dirtied. It makes
// failures show the row's name instead of the object's bytes.
void PrintTo(const Dirtied& row, std::ostream* os) { *os << row.what; }

class ResetAll : public ::testing::TestWithParam<Dirtied> {
 protected:
  // A failed ASSERT leaves the test body early, so the reset is repeated here to keep the dirtied
  // state from reaching the next test.
  void TearDown() override { Engine::instance().resetAll(); }
};

TEST_P(ResetAll, LeavesWhatAFreshProcessHas) {
  const Dirtied& row = GetParam();
  // Earlier tests in the same process may have left state behind, so the row starts from a reset
  // too.
  Engine::instance().resetAll();
  ASSERT_TRUE(row.fresh()) << row.what << " is not fresh to begin with";
  row.change();
  // Without this check, a change that had no effect would let the last expectation pass while
  // proving nothing.
  ASSERT_FALSE(row.fresh()) << row.what << " did not change";
  Engine::instance().resetAll();
  EXPECT_TRUE(row.fresh()) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    State, ResetAll,
    ::testing::Values(
        Dirtied{"scene", [] { Engine::instance().loadSceneNow("Left", nullptr); }, [] { return Engine::instance().scene().name() == "Empty"; }},
        Dirtied{"time scale", [] { Time::setTimeScale(0); }, [] { return Time::timeScale() == 1; }},
        Dirtied{"input overlay", [] { Input::overlay().key(KeyCode::Space) = true; }, [] { return !Input::overlay().key(KeyCode::Space); }},
        Dirtied{"screen", [] { Screen::setSize(320, 200); }, [] { return Screen::width() == 800 && Screen::height() == 480; }},
        Dirtied{"GUI screen", [] { GuiScreen::setSize(320, 200); }, [] { return GuiScreen::width() == 800; }},
        Dirtied{"GUI skin", [] { GUI::skin().label.fontSize = 99; }, [] { return GUI::skin().label.fontSize != 99; }},
        Dirtied{"quality", [] { QualitySettings::setQualityLevel(0); }, [] { return QualitySettings::getQualityLevel() != 0; }},
        Dirtied{"layer collisions", [] { Physics::ignoreLayerCollision(3, 4); }, [] { return !Physics::getIgnoreLayerCollision(3, 4); }},
        Dirtied{"encryption", [] { DataEncryption::setNeedEncryptionForTests(false); }, [] { return DataEncryption::isNeedEncryption(); }},
        Dirtied{"race configuration", [] { GameData::level = 7; }, [] { return GameData::level == -1; }},
        Dirtied{"race state", [] { Game::gameState = GAME_STATE::WIN; }, [] { return Game::gameState == GAME_STATE::START; }},
        Dirtied{"loading hand-off", [] { LoadingScreen::sceneName = "Showroom"; }, [] { return LoadingScreen::sceneName == "MainMenu"; }},
        Dirtied{"language", [] { Language::ChangeLangToVn(); }, [] { return !Language::isVietnamese(); }},
        Dirtied{"volume", [] { SoundSettings::setMuted(true); }, [] { return !SoundSettings::muted(); }}),
    [](const ::testing::TestParamInfo<Dirtied>& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so the rest is
      // dropped: "loading hand-off" becomes "loadinghandoff". Names must also be unique, so two
      // rows may not differ only in spaces or punctuation.
      std::string name;
      for (char c : std::string(info.param.what))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      return name;
    });

}  // namespace
