/*
 * Keeps a table of one keyboard key and one controller button per driving command, and answers
 * input queries through it. Every lookup goes through key(), so a successful bind affects the next
 * query at once. One shared instance serves the whole game through current(), while separate
 * copies can be made and compared.
 */
#include "vehicles/control_bindings.h"

#include "platform/core/engine.h"
#include "platform/input/key_names.h"

namespace {
// Enum values serve directly as table indexes, so their order must match the rows and columns of
// the defaults.
size_t slot(DriveAction a) { return static_cast<size_t>(a); }
size_t slot(BindingColumn c) { return static_cast<size_t>(c); }

ControlBindings& live() {
  static ControlBindings bindings;
  return bindings;
}
// Assigns into the existing object, so references obtained from current() stay valid and see the
// defaults.
const EngineReset resetBindings{[] { live() = ControlBindings{}; }};
}  // namespace

ControlBindings::ControlBindings() {
  const std::array<std::array<KeyCode, 2>, ACTION_COUNT> defaults = {{
      {KeyCode::LeftArrow, KeyCode::JoystickDpadLeft},
      {KeyCode::RightArrow, KeyCode::JoystickDpadRight},
      {KeyCode::DownArrow, KeyCode::JoystickLeftTrigger},
      {KeyCode::Space, KeyCode::JoystickA},
      {KeyCode::P, KeyCode::JoystickStart},
      {KeyCode::R, KeyCode::JoystickY},
  }};
  keys_ = defaults;
}

KeyCode ControlBindings::key(DriveAction action, BindingColumn column) const {
  return keys_[slot(action)][slot(column)];
}

bool ControlBindings::bindable(KeyCode key, BindingColumn column) {
  switch (key) {
    case KeyCode::None:
    case KeyCode::Count:
    case KeyCode::Escape:
    case KeyCode::JoystickB:
    case KeyCode::F11:
    case KeyCode::F12:
      return false;
    default:
      // Both sides must agree: Space is no controller key, so it passes for Keyboard and fails for
      // Controller.
      return isControllerKey(key) == (column == BindingColumn::Controller);
  }
}

// Duplicates are accepted here; conflicts() reports them afterwards.
bool ControlBindings::bind(DriveAction action, BindingColumn column, KeyCode key) {
  if (!bindable(key, column)) return false;
  keys_[slot(action)][slot(column)] = key;
  return true;
}

bool ControlBindings::conflicts(DriveAction action, BindingColumn column) const {
  for (DriveAction other : ACTIONS)
    if (other != action && key(other, column) == key(action, column)) return true;
  return false;
}

bool ControlBindings::anyConflict() const {
  for (DriveAction a : ACTIONS)
    if (conflicts(a, BindingColumn::Keyboard) || conflicts(a, BindingColumn::Controller)) return true;
  return false;
}

// Either device is enough, so both can be used together.
bool ControlBindings::held(DriveAction a) const {
  return Input::getKey(key(a, BindingColumn::Keyboard)) || Input::getKey(key(a, BindingColumn::Controller));
}
bool ControlBindings::pressed(DriveAction a) const {
  return Input::getKeyDown(key(a, BindingColumn::Keyboard)) || Input::getKeyDown(key(a, BindingColumn::Controller));
}
// Looks at each key alone: letting go of the key while the button stays down reports a release
// although held() is still true.
bool ControlBindings::released(DriveAction a) const {
  return Input::getKeyUp(key(a, BindingColumn::Keyboard)) || Input::getKeyUp(key(a, BindingColumn::Controller));
}

std::string_view ControlBindings::actionWord(DriveAction action) {
  switch (action) {
    case DriveAction::SteerLeft: return "steer_left";
    case DriveAction::SteerRight: return "steer_right";
    case DriveAction::Brake: return "brake";
    case DriveAction::Nitro: return "nitro";
    case DriveAction::Pause: return "pause";
    case DriveAction::Respawn: return "respawn";
  }
  // Reached only by a value outside the enum.
  return "";
}

std::string_view ControlBindings::columnWord(BindingColumn column) {
  return column == BindingColumn::Keyboard ? "keyboard" : "controller";
}

ControlBindings& ControlBindings::current() { return live(); }
