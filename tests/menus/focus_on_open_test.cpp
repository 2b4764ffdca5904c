// Every screen and window opens with its main action focused, so Enter (or the pad's A) does
// the obvious thing at once; arrows go to the nearest control that way.
#include "content/screens/career_screens.h"
#include "menus/map_carousel.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "result_fixture.h"

namespace {
// Drives the screens with simulated keys and checks which control holds the focus after a screen
// opens, a dialog opens or closes, a carousel slides or a key is held. The tests start a scene,
// let time pass so the focus can settle, then press keys and compare the focused object's name.
// Where a name alone could match the wrong control, the parents are checked as well. The career
// screens are registered in set-up, before a test starts one.
class FocusOnOpenTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    registerCareerScreens();
  }
  std::string focusedName() {
    Selectable* s = UiFocus::focused();
    return s ? s->gameObject().name() : "<nothing>";
  }
  // Climbs from the control's parent to the root, so a control at any depth in the window counts,
  // while the control's own name is not compared.
  static bool inside(const Selectable& control, const char* window) {
    for (Transform* t = control.gameObject().transform().parent(); t; t = t->parent())
      if (t->gameObject().name() == window) return true;
    return false;
  }
  void showWindow(const char* name) {
    // The window is still closed here, so the lookup has to include inactive objects. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    GameObject* w = scene().findIncludingInactive(name);
    ASSERT_NE(w, nullptr) << name;
    w->setActive(true);
    frame();
  }
};
}  // namespace

TEST_F(FocusOnOpenTest, EveryScreenOpensOnItsMainAction) {
  struct Case {
    const char* scene;
    const char* focused;
  };
  const Case cases[] = {
      {"MainMenu", "PLAY"},      {"Setting", "MusicSlider"}, {"CareerMod", "BtnPlay"},
      {"QuickRace", "BtnPlay"}, {"Buy", "BtnPlay"},         {"Showroom", "BtnStart"},
      {"Achievement", "BtnBack"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    start(c.scene);
    seconds(0.4f);  // the carousels slide their tiles in
    EXPECT_EQ(focusedName(), c.focused);
  }
}

TEST_F(FocusOnOpenTest, EveryDialogOpensOnItsSafeAnswerAndBackClosesIt) {
  struct Case {
    const char* scene;
    const char* opener;  // the control Enter presses to open the dialog; empty: shown directly
    const char* window;
    const char* focused;   // inside the window
    const char* returnTo;  // focused once back has closed it
  };
  const Case cases[] = {
      {"MainMenu", "EXIT", "ExitWindow", "NO", "PLAY"},
      {"CareerMod", "", "AlertWindow", "BtnOk", "BtnPlay"},
      {"Buy", "BtnBUY_1ST_POS", "OutOfCashWindow", "BtnClose", "BtnPlay"},  // a new player has no coins
      {"Buy", "BtnFreeCoins", "FreeCashWindow", "BtnClose", "BtnPlay"},
      {"Buy", "", "IAPWindow", "BtnClose", "BtnPlay"},
      {"Buy", "", "AlertWindow", "BtnOk", "BtnPlay"},
      {"Showroom", "BtnFreeCoins", "FreeCashWindow", "BtnClose", "BtnStart"},
      {"Showroom", "", "OutOfCashWindow", "BtnClose", "BtnStart"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.window);
    start(c.scene);
    seconds(0.4f);
    // An empty opener starts with the terminating zero, which reads as false, so the window is
    // activated directly.
    if (*c.opener) {
      GameObject* opener = scene().find(c.opener);
      ASSERT_NE(opener, nullptr);
      // Return presses whatever has the focus, so the opener must get it first. Closing does not
      // lead back here: after EXIT and Escape the focus is expected on PLAY, the row's returnTo.
      scene().system<UiSystem>().setFocus(opener->getComponent<Selectable>());
      tapKey(KeyCode::Return);
      ASSERT_TRUE(shown(c.window));
    } else {
      showWindow(c.window);
    }
    frame();
    Selectable* focus = UiFocus::focused();
    ASSERT_NE(focus, nullptr) << "the dialog opens with nothing focused";
    EXPECT_EQ(focus->gameObject().name(), c.focused);
    // The name check alone would also accept a button of the same name on the screen behind.
    EXPECT_TRUE(inside(*focus, c.window)) << "the focus is on the screen behind the dialog";
    EXPECT_TRUE(scene().system<UiSystem>().focusVisible());

    tapKey(KeyCode::Escape);
    EXPECT_FALSE(shown(c.window)) << "back closes the dialog";
    EXPECT_EQ(sceneName(), c.scene);
    EXPECT_EQ(focusedName(), c.returnTo);
  }

  start("MainMenu");
  frame();
  tapKey(KeyCode::Escape);
  EXPECT_EQ(focusedName(), "NO") << "back on the menu opens the quit dialog on the safe answer too";
}

TEST_F(FocusOnOpenTest, EnterOnOpeningPlaysTheCentreCareerLevel) {
  start("CareerMod");
  seconds(0.4f);
  // No focus is set first: the press has to land on what the screen focused by itself. The target
  // is read from sceneName while the loading panel is still up.
  tapKey(KeyCode::Return);
  EXPECT_TRUE(shown("LoadingWindow"));
  EXPECT_EQ(LoadingScreen::sceneName, "Buy") << "one press from the career screen to a race's boosts";
}

TEST_F(FocusOnOpenTest, SideArrowsOnTheCentreTileSlideTheCarousel) {
  struct Case {
    const char* scene;
    KeyCode key;
    int step;
    const char* focused;  // on the new centre tile
  };
  const Case cases[] = {
      {"CareerMod", KeyCode::RightArrow, 1, "BtnLock"},  // a new player's second level is locked
      {"CareerMod", KeyCode::LeftArrow, -1, "BtnLock"},
      {"QuickRace", KeyCode::RightArrow, 1, "BtnPlay"},
      {"QuickRace", KeyCode::LeftArrow, -1, "BtnPlay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.step > 0 ? " right" : " left"));
    start(c.scene);
    seconds(1.0f);  // past the slide guard
    MapCarousel& carousel = *scene().find(c.scene)->getComponent<MapCarousel>();
    const int count = static_cast<int>(carousel.Maps.size());
    const int before = carousel.index;
    ASSERT_EQ(focusedName(), "BtnPlay");
    tapKey(c.key);
    // C++ keeps the sign of a negative remainder, so count is added first. With 5 tiles, a left
    // step from 0 gives (0 - 1 + 5) % 5 = 4, and a right step from 4 gives 10 % 5 = 0.
    const int after = (before + c.step + count) % count;
    EXPECT_EQ(carousel.index, after) << "the press slides the carousel";
    tapKey(c.key);  // within the guard: ignored, and the focus stays with the carousel
    EXPECT_EQ(carousel.index, after);
    seconds(0.4f);
    Selectable* focus = UiFocus::focused();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->gameObject().name(), c.focused);
    // In QuickRace the expected name is BtnPlay both before and after the slide, so only the
    // parent shows that the focus moved on to the new centre tile.
    EXPECT_EQ(focus->gameObject().transform().parent(), &carousel.Maps[static_cast<size_t>(after)]->transform());
  }
}

TEST_F(FocusOnOpenTest, RacePanelsOpenOnTheWayOn) {
  Game& game = race(5);
  game.pauseGame();
  frame();
  EXPECT_EQ(focusedName(), "RESUME");
  // The focus is not moved before this press, so a single Return has to be enough to resume the
  // race.
  tapKey(KeyCode::Return);
  EXPECT_EQ(Game::gameState, GAME_STATE::RUNNING);
}

TEST_F(FocusOnOpenTest, AHeldArrowKeepsASliderMovingButMovesTheFocusOnce) {
  start("Setting");
  frame();
  Slider* music = scene().find("MusicSlider")->getComponent<Slider>();
  music->setValue(0);
  InputFrame right;
  right.key(KeyCode::RightArrow) = true;
  for (int i = 0; i < 60; ++i) frame(right);  // one second held
  // A frame without keys releases the arrow before the value is read.
  frame();
  // The press, then about one step every 0.08 s after the first 0.4 s: 5 + 7 or 8 steps of 5.
  EXPECT_GE(music->value(), 40);
  // The press and 7 repeats give 5 + 35 = 40, and 8 repeats give 45; the bound of 50 leaves room
  // for one more step.
  EXPECT_LE(music->value(), 50);
  const float released = music->value();
  seconds(0.5f);
  EXPECT_EQ(music->value(), released) << "letting go stops it";

  InputFrame down;
  down.key(KeyCode::DownArrow) = true;
  for (int i = 0; i < 60; ++i) frame(down);
  frame();
  // The focus starts on MusicSlider, so a Down that repeated during the 60 frames would have gone
  // past SoundSlider.
  EXPECT_EQ(focusedName(), "SoundSlider") << "a held Down moves one row, not down the screen";
}

TEST_F(FocusOnOpenTest, SettingsArrowsFollowTheColumnAndSlidersStepFivePercent) {
  start("Setting");
  frame();
  Slider* music = scene().find("MusicSlider")->getComponent<Slider>();
  const float before = music->value();
  tapKey(KeyCode::LeftArrow);
  // The lower end is clamped: from 3, a step of 5 to the left stops at 0 and not at -2.
  EXPECT_FLOAT_EQ(music->value(), std::max(0.0f, before - 5));
  tapKey(KeyCode::DownArrow);
  EXPECT_EQ(focusedName(), "SoundSlider");
  tapKey(KeyCode::DownArrow);
  EXPECT_EQ(focusedName(), "SensitivitySlider");
  tapKey(KeyCode::UpArrow);
  EXPECT_EQ(focusedName(), "SoundSlider");
}
