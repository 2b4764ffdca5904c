// The settings screen's controls panel: press to bind, back to cancel and to close, conflicts
// in red, reset, and controls.ini kept beside settings.ini (a damaged one is not trusted).
#include <gtest/gtest.h>

#include <fstream>

#include "flow_fixture.h"
#include "menus/control_bindings_file.h"
#include "menus/controls_menu.h"
#include "menus/setting_script.h"
#include "platform/ui/selectable.h"

namespace {

// Drives the controls panel with key taps and button presses, and checks the bindings in memory,
// the captions on screen and controls.ini against each other. Each test enters through openPanel,
// which opens the settings screen, shows the focus and presses CONTROLS. Slots are objects named
// by column and command, such as keyboard.steer_left, and the helpers read a slot's caption and
// colour from the text below it. Pressing a slot starts a wait, and the next key that suits its
// column ends it.
class ControlsPanelTest : public FlowTest {
 protected:
  ControlsMenu& openPanel() {
    start("Setting");
    frame();
    tapKey(KeyCode::DownArrow);  // the focus shows: from here on it is a keyboard player
    scene().find("CONTROLS")->getComponent<Button>()->press();
    frame();
    ControlsMenu* menu = scene().findComponent<ControlsMenu>();
    EXPECT_NE(menu, nullptr);
    return *menu;
  }
  std::string focusedName() {
    Selectable* s = scene().system<UiSystem>().focused();
    return s ? s->gameObject().name() : "";
  }
  std::string caption(const std::string& slot) {
    return scene().find(slot)->getComponentInChildren<Text>()->text;
  }
  Color captionColor(const std::string& slot) {
    return scene().find(slot)->getComponentInChildren<Text>()->color;
  }
};

TEST_F(ControlsPanelTest, PressToBindSavesTheNewKeyBesideTheSettings) {
  ControlsMenu& menu = openPanel();
  EXPECT_EQ(focusedName(), "keyboard.steer_left") << "opens on the first key";
  tapKey(KeyCode::Return);  // choose the slot: Enter itself is not taken as the key
  ASSERT_TRUE(menu.waiting());
  EXPECT_EQ(caption("keyboard.steer_left"), "...");
  tapKey(KeyCode::DownArrow);  // taken as the key, not as a focus move
  EXPECT_FALSE(menu.waiting());
  EXPECT_EQ(focusedName(), "keyboard.steer_left");
  EXPECT_EQ(ControlBindings::current().key(DriveAction::SteerLeft, BindingColumn::Keyboard), KeyCode::DownArrow);
  EXPECT_EQ(caption("keyboard.steer_left"), "Down");

  // The controller column waits for a pad button: keys are ignored.
  scene().find("controller.nitro")->getComponent<Button>()->press();
  frame();
  // A keyboard key must neither bind to this column nor end the wait, so the panel is still
  // waiting when the pad button arrives.
  tapKey(KeyCode::X);
  ASSERT_TRUE(menu.waiting());
  tapKey(KeyCode::JoystickX);
  EXPECT_EQ(ControlBindings::current().key(DriveAction::Nitro, BindingColumn::Controller), KeyCode::JoystickX);

  // Reading the file again proves the bindings reached the disk; the checks above see only those
  // in memory.
  const auto saved = ControlBindingsFile::load(dataDir);
  EXPECT_FALSE(saved.damaged);
  EXPECT_EQ(saved.bindings, ControlBindings::current());
  EXPECT_TRUE(std::filesystem::exists(dataDir / "controls.ini"));
}

TEST_F(ControlsPanelTest, BackCancelsAWaitThenClosesThePanelButNotTheScreen) {
  ControlsMenu& menu = openPanel();
  tapKey(KeyCode::Return);
  ASSERT_TRUE(menu.waiting());
  // Escape has three meanings here, innermost first: it ends the wait without binding, then closes
  // the panel, then leaves the screen. Each press may do just one of them.
  tapKey(KeyCode::Escape);
  EXPECT_FALSE(menu.waiting());
  EXPECT_TRUE(menu.gameObject().activeSelf()) << "the first back only cancels";
  EXPECT_EQ(ControlBindings::current(), ControlBindings{});
  tapKey(KeyCode::Escape);
  EXPECT_FALSE(menu.gameObject().activeSelf());
  EXPECT_EQ(focusedName(), "CONTROLS") << "the focus goes back to the button that opened it";
  // Twelve frames at 60 a second give a scene change time to show, in case the press that closed
  // the panel had also reached the settings screen.
  seconds(0.2f);
  EXPECT_EQ(sceneName(), "Setting");
  tapKey(KeyCode::Escape);
  EXPECT_TRUE(runUntilScene("MainMenu")) << "with the panel closed, back leaves the screen";
}

TEST_F(ControlsPanelTest, ConflictsShowInRedAndResetBringsTheDefaultsBack) {
  ControlsMenu& menu = openPanel();
  scene().find("keyboard.respawn")->getComponent<Button>()->press();
  frame();
  // The panel accepts a key that is already in use and leaves it on both commands, so both slots
  // turn red while an unrelated one, brake, stays white.
  tapKey(KeyCode::Space);  // nitro's key
  EXPECT_EQ(captionColor("keyboard.respawn"), ControlsMenu::CONFLICT_COLOR);
  EXPECT_EQ(captionColor("keyboard.nitro"), ControlsMenu::CONFLICT_COLOR);
  EXPECT_EQ(captionColor("keyboard.brake"), Color::white());
  EXPECT_EQ(menu.status->text, "Two commands share a key: change one of the red ones");
  scene().find("ResetControls")->getComponent<Button>()->press();
  frame();
  EXPECT_EQ(ControlBindings::current(), ControlBindings{});
  EXPECT_EQ(captionColor("keyboard.nitro"), Color::white());
  // Reset has to be saved as well, or the next run would bring the conflict back.
  EXPECT_EQ(ControlBindingsFile::load(dataDir).bindings, ControlBindings{});
}

TEST_F(ControlsPanelTest, SavedControlsAreLoadedAndADamagedFileGivesTheDefaultsAndSaysSo) {
  // One bad line rejects the whole file. In the third case steer_left=A is valid by itself, but
  // the unknown command keyboard.jump after it makes the file damaged, and steer_left stays on
  // LeftArrow. Escape is refused as a key because it is the way back.
  struct Case { const char* file; bool damaged; KeyCode steerLeft; };
  const Case cases[] = {
      {"keyboard.steer_left=A\ncontroller.nitro=Pad X\n", false, KeyCode::A},
      {"keyboard.steer_left=a\n# a comment\n\n", false, KeyCode::A},  // names in any case
      {"keyboard.steer_left=A\nkeyboard.jump=Space\n", true, KeyCode::LeftArrow},
      {"keyboard.steer_left=Pad A\n", true, KeyCode::LeftArrow},  // a pad button in the keyboard column
      {"keyboard.steer_left=Escape\n", true, KeyCode::LeftArrow},
      {"\x01\x02\xff garbage", true, KeyCode::LeftArrow},
  };
  for (const Case& c : cases) {
    std::ofstream(dataDir / "controls.ini") << c.file;
    // The reset drops the bindings of the previous case, so the file just written is what gets
    // read. The data directory, the store and the screens are then set up again as in
    // FlowTest::SetUp, before the panel opens.
    Engine::instance().resetAll();  // a new run
    Device::setDataDirectory(dataDir.string());
    ASSERT_TRUE(PlayerPrefs::open(dataDir));
    registerFlowScreens();
    ControlsMenu& menu = openPanel();
    EXPECT_EQ(ControlBindingsFile::savedFileWasDamaged(), c.damaged) << c.file;
    EXPECT_EQ(ControlBindings::current().key(DriveAction::SteerLeft, BindingColumn::Keyboard), c.steerLeft) << c.file;
    if (c.damaged) {
      EXPECT_EQ(menu.status->text, "The saved controls could not be read: the defaults are in use");
      EXPECT_TRUE(logged("controls.ini line")) << c.file;
    }
  }
}

}  // namespace
