/*
 * Draws one line of driving help for a newcomer, worded for the input device last used. In a GUI
 * pass render first lets noticeControls update the remembered device, then stops if the time is up
 * or the player is no newcomer, and otherwise draws the plate and over it the words from text. The
 * device is remembered between passes, so letting go of the controls does not change the wording.
 */
#include "hud/first_race_hint.h"

#include "hud/hud_draw.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/input/key_names.h"
#include "platform/ui/messages.h"
#include "profile/profile_manager.h"
#include "vehicles/control_bindings.h"

namespace {
// In the 800 x 480 reference space: between the countdown's digit and the brake and nitro
// buttons, wide enough for the longest wording (a controller with rebound buttons).
constexpr Rect kHintPosition{30, 288, 740, 40};
constexpr int kHintFontSize = 18;

// Steps through the numeric codes with both ends included, so the answer depends on the order of
// KeyCode's values.
bool anyKeyHeld(KeyCode from, KeyCode to) {
  for (int k = static_cast<int>(from); k <= static_cast<int>(to); ++k)
    if (Input::getKey(static_cast<KeyCode>(k))) return true;
  return false;
}
}  // namespace

bool FirstRaceHint::isNewcomer() {
  const UserProfile* user = ProfileManager::userProfile.get();
  const AchievementProfile* achievements = ProfileManager::achievementProfile.get();
  // Without a user profile the player does not count as a newcomer; without an achievement profile
  // the star count alone decides.
  return user && user->Star() == 0 && (!achievements || achievements->NumberQuickRaceWon() == 0);
}

std::string FirstRaceHint::text(Controls controls) {
  // The player's own keys and buttons, as the controls panel set them.
  const ControlBindings& keys = ControlBindings::current();
  auto name = [&keys](DriveAction a, BindingColumn c) { return keyName(keys.key(a, c)); };
  switch (controls) {
    case Controls::PAD: {
      const BindingColumn pad = BindingColumn::Controller;
      return Messages::format("Your car accelerates by itself: the left stick steers, {0} brakes, {1} fires nitro",
                              {name(DriveAction::Brake, pad), name(DriveAction::Nitro, pad)});
    }
    case Controls::TOUCH:
      return Messages::tr("Your car accelerates by itself: tilt to steer, hold the brake, tap nitro");
    case Controls::MOUSE: {
      const BindingColumn board = BindingColumn::Keyboard;
      return Messages::format("Your car accelerates by itself: {0} and {1} steer, click the brake and nitro buttons",
                              {name(DriveAction::SteerLeft, board), name(DriveAction::SteerRight, board)});
    }
    // Leaves the switch for the keyboard wording below, which also serves a value outside the
    // enum.
    case Controls::KEYS:
      break;
  }
  const BindingColumn board = BindingColumn::Keyboard;
  return Messages::format("Your car accelerates by itself: {0} and {1} steer, {2} brakes, {3} fires nitro",
                          {name(DriveAction::SteerLeft, board), name(DriveAction::SteerRight, board),
                           name(DriveAction::Brake, board), name(DriveAction::Nitro, board)});
}

void FirstRaceHint::noticeControls() {
  // The first match wins, so a pass with both a touch and a held mouse button counts as touch.
  if (Input::touchCount() > 0) {
    controls = Controls::TOUCH;
  } else if (Input::getMouseButton(0) || Input::getMouseButtonDown(0)) {
    controls = Controls::MOUSE;
  } else if (Input::current().leftStickX != 0 || anyKeyHeld(KeyCode::JoystickA, KeyCode::JoystickDpadRight)) {
    controls = Controls::PAD;
  } else if (anyKeyHeld(KeyCode::Escape, KeyCode::RightAlt)) {
    controls = Controls::KEYS;
  }
}

void FirstRaceHint::render(float raceSeconds, const ImageSource* plate) {
  noticeControls();
  // At exactly 6.0 seconds the hint still shows.
  if (raceSeconds > SHOW_SECONDS || !isNewcomer()) return;
  if (plate) HudDraw::texture(kHintPosition, plate);
  GUIStyle& style = GUI::skin().label;
  // The label style is shared with other GUI code, so its size and alignment are saved here and
  // put back after the label is drawn.
  const int fontSize = style.fontSize;
  const TextAnchor alignment = style.alignment;
  style.fontSize = kHintFontSize;
  style.alignment = TextAnchor::MiddleCenter;
  HudDraw::label(kHintPosition, text(controls));
  style.fontSize = fontSize;
  style.alignment = alignment;
}
