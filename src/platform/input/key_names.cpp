/*
 * Translates between KeyCode values and their display names over one table indexed by the enum's
 * value, which keyName reads directly and keyNamed searches, so that a name written by one is
 * found again by the other.
 */
#include "platform/input/key_names.h"

#include <array>
#include <cctype>

namespace {
// In KeyCode order, from Escape.
constexpr std::array<std::string_view, InputFrame::kKeys> kNames = {
    "None",
    "Escape", "Space", "Enter", "Backspace", "Tab",
    "Up", "Down", "Left", "Right",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Pad A", "Pad B", "Pad X", "Pad Y", "Pad Start", "Pad Back",
    "Pad LB", "Pad RB", "Pad LT", "Pad RT",
    "Pad Up", "Pad Down", "Pad Left", "Pad Right",
};
// A missing name would leave the last slot empty and fail here; the order before it must be kept
// by hand.
static_assert(kNames.back() == "Pad Right", "one name per KeyCode, in order");

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
}  // namespace

std::string_view keyName(KeyCode key) {
  const auto i = static_cast<size_t>(key);
  // Count itself lands just past the table and reads as "None".
  return i < kNames.size() ? kNames[i] : kNames[0];
}

KeyCode keyNamed(std::string_view name) {
  for (size_t i = 1; i < kNames.size(); ++i)
    if (sameIgnoringCase(kNames[i], name)) return static_cast<KeyCode>(i);
  return KeyCode::None;
}

bool isControllerKey(KeyCode key) {
  // Holds as long as the controller entries stay together at the end of the enum, just before
  // Count.
  return static_cast<int>(key) >= static_cast<int>(KeyCode::JoystickA) && key != KeyCode::Count;
}
