// The key bindings: which keys each column takes, and when two commands clash.
#include "vehicles/control_bindings.h"

#include <gtest/gtest.h>

namespace {

// Checks a set of key bindings on its own, with no car or scene. Binding a key reports whether the
// column took it, and a clash between two commands is looked for within one column at a time.
TEST(ControlBindings, EachColumnTakesItsOwnKindOfKeyButNeverTheBackOrWindowKeys) {
  struct Case { KeyCode key; BindingColumn column; bool takes; };
  const Case cases[] = {
      {KeyCode::A, BindingColumn::Keyboard, true},
      {KeyCode::LeftShift, BindingColumn::Keyboard, true},
      {KeyCode::JoystickX, BindingColumn::Keyboard, false},
      {KeyCode::JoystickX, BindingColumn::Controller, true},
      {KeyCode::JoystickRightTrigger, BindingColumn::Controller, true},
      {KeyCode::A, BindingColumn::Controller, false},
      {KeyCode::Escape, BindingColumn::Keyboard, false},    // the back key
      {KeyCode::JoystickB, BindingColumn::Controller, false},
      {KeyCode::F11, BindingColumn::Keyboard, false},       // the window's
      {KeyCode::None, BindingColumn::Keyboard, false},
  };
  // Each case starts from fresh default bindings, so an accepted key can't carry over into the
  // next one.
  for (const Case& c : cases) {
    ControlBindings b;
    EXPECT_EQ(b.bind(DriveAction::Nitro, c.column, c.key), c.takes) << static_cast<int>(c.key);
    EXPECT_EQ(b.key(DriveAction::Nitro, c.column) == c.key, c.takes) << "a refused key changes nothing";
  }
}

TEST(ControlBindings, TwoCommandsOnOneKeyConflictOnlyInThatColumn) {
  ControlBindings b;
  EXPECT_FALSE(b.anyConflict()) << "the defaults are all different";
  // A key already in use is still accepted: bind doesn't refuse it or take it from nitro, and the
  // clash shows on both commands.
  b.bind(DriveAction::Respawn, BindingColumn::Keyboard, KeyCode::Space);  // nitro's key
  EXPECT_TRUE(b.conflicts(DriveAction::Respawn, BindingColumn::Keyboard));
  EXPECT_TRUE(b.conflicts(DriveAction::Nitro, BindingColumn::Keyboard));
  EXPECT_FALSE(b.conflicts(DriveAction::Brake, BindingColumn::Keyboard));
  EXPECT_FALSE(b.conflicts(DriveAction::Nitro, BindingColumn::Controller));
  b.bind(DriveAction::Respawn, BindingColumn::Keyboard, KeyCode::R);
  EXPECT_FALSE(b.anyConflict());
  // R is the default respawn key, so binding it back makes the set equal to a new one.
  EXPECT_EQ(b, ControlBindings{});
}

}  // namespace
