#include "vehicles/drive_input.h"

#include <cmath>

#include "platform/input/input.h"
#include "vehicles/control_bindings.h"

DriveInput DriveInput::read() {
  const ControlBindings& keys = ControlBindings::current();
  DriveInput input;
  // Keys and the stick win; a phone held flat reads no sideways tilt, so tilt steers only
  // when no key or stick does.
  const float byKeys = (keys.held(DriveAction::SteerRight) ? 1.0f : 0.0f) - (keys.held(DriveAction::SteerLeft) ? 1.0f : 0.0f);
  const float stick = Input::current().leftStickX;
  input.steer = std::fabs(stick) > std::fabs(byKeys) ? stick : byKeys;
  input.steerByKey = byKeys != 0.0f && input.steer == byKeys;
  if (input.steer == 0.0f) input.steer = Input::acceleration().x;
  input.brake = keys.held(DriveAction::Brake);
  input.nitro = keys.held(DriveAction::Nitro);
  return input;
}

bool DriveInput::pauseReleased() {
  return Input::getKeyUp(KeyCode::Escape) || ControlBindings::current().released(DriveAction::Pause);
}

bool DriveInput::respawnPressed() { return ControlBindings::current().pressed(DriveAction::Respawn); }

bool DriveInput::anyDrivingKeyPressed() {
  const ControlBindings& keys = ControlBindings::current();
  for (DriveAction a : ControlBindings::ACTIONS)
    if (keys.pressed(a)) return true;
  return false;
}
