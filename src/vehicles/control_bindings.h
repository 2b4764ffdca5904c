#pragma once
// Which key and which controller button give each of the player's driving commands. One key
// and one button per command; the left stick always steers as well, and Escape and the pad's
// B stay the back key (they pause a race) whatever is bound. The bindings the race reads are
// ControlBindings::current(); the settings screen changes and saves them (controls.ini).
#include <array>
#include <string_view>

#include "platform/input/input.h"

enum class DriveAction { SteerLeft, SteerRight, Brake, Nitro, Pause, Respawn };
enum class BindingColumn { Keyboard, Controller };

class ControlBindings {
 public:
  static constexpr int ACTION_COUNT = 6;
  static constexpr std::array<DriveAction, ACTION_COUNT> ACTIONS = {
      DriveAction::SteerLeft, DriveAction::SteerRight, DriveAction::Brake,
      DriveAction::Nitro,     DriveAction::Pause,      DriveAction::Respawn};

  // Left, Right, Down, Space, P, R; the pad's d-pad left and right, LT, A, Start, Y.
  ControlBindings();

  KeyCode key(DriveAction action, BindingColumn column) const;
  // Whether the key can be bound in that column: keyboard keys for the keyboard, pad buttons
  // for the controller, never the back keys or the window's own keys (F11, F12).
  static bool bindable(KeyCode key, BindingColumn column);
  // Binds the key; false (nothing changes) when it is not bindable there.
  bool bind(DriveAction action, BindingColumn column, KeyCode key);
  // Another command of the same column has the same key: both are shown as conflicting.
  bool conflicts(DriveAction action, BindingColumn column) const;
  bool anyConflict() const;

  // Either of the command's keys is held / went down / came up this frame.
  bool held(DriveAction action) const;
  bool pressed(DriveAction action) const;
  bool released(DriveAction action) const;

  // The words controls.ini uses for a command ("steer_left") and a column ("keyboard").
  static std::string_view actionWord(DriveAction action);
  static std::string_view columnWord(BindingColumn column);

  // The bindings the game drives with: the defaults until the saved ones are loaded.
  static ControlBindings& current();

  bool operator==(const ControlBindings&) const = default;

 private:
  std::array<std::array<KeyCode, 2>, ACTION_COUNT> keys_{};
};
