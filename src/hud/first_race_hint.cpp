#include "hud/first_race_hint.h"

#include "hud/hud_draw.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/ui/messages.h"
#include "profile/profile_manager.h"

namespace {
// Centred above the respawn button, in the 800 x 480 reference space.
constexpr Rect kHintPosition{100, 300, 600, 40};
constexpr int kHintFontSize = 18;

bool anyKeyHeld(KeyCode from, KeyCode to) {
  for (int k = static_cast<int>(from); k <= static_cast<int>(to); ++k)
    if (Input::getKey(static_cast<KeyCode>(k))) return true;
  return false;
}
}  // namespace

bool FirstRaceHint::isNewcomer() {
  const UserProfile* user = ProfileManager::userProfile.get();
  const AchievementProfile* achievements = ProfileManager::achievementProfile.get();
  return user && user->Star() == 0 && (!achievements || achievements->NumberQuickRaceWon() == 0);
}

std::string FirstRaceHint::text(Controls controls) {
  switch (controls) {
    case Controls::PAD:
      return Messages::tr("Your car accelerates by itself: left stick steers, left trigger brakes, A fires nitro");
    case Controls::TOUCH:
      return Messages::tr("Your car accelerates by itself: tilt to steer, hold the brake, tap nitro");
    case Controls::KEYS:
      break;
  }
  return Messages::tr("Your car accelerates by itself: Left and Right steer, Down brakes, Space fires nitro");
}

void FirstRaceHint::noticeControls() {
  if (Input::touchCount() > 0 || Input::getMouseButton(0)) {
    controls = Controls::TOUCH;
  } else if (Input::current().leftStickX != 0 || anyKeyHeld(KeyCode::JoystickA, KeyCode::JoystickDpadRight)) {
    controls = Controls::PAD;
  } else if (anyKeyHeld(KeyCode::Escape, KeyCode::RightAlt)) {
    controls = Controls::KEYS;
  }
}

void FirstRaceHint::render(float raceSeconds) {
  noticeControls();
  if (raceSeconds > SHOW_SECONDS || !isNewcomer()) return;
  GUIStyle& style = GUI::skin().label;
  const int fontSize = style.fontSize;
  const TextAnchor alignment = style.alignment;
  style.fontSize = kHintFontSize;
  style.alignment = TextAnchor::MiddleCenter;
  HudDraw::label(kHintPosition, text(controls));
  style.fontSize = fontSize;
  style.alignment = alignment;
}
