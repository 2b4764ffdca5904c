#include "vehicles/drive_input.h"

#include <cmath>

#include "platform/input/input.h"

DriveInput DriveInput::read() {
  DriveInput input;
  // Keys and the stick win; a phone held flat reads no sideways tilt, so tilt steers only
  // when no key or stick does.
  input.steer = Input::getAxis("Horizontal");
  input.steerByKey = input.steer != 0.0f && std::fabs(Input::current().leftStickX) < std::fabs(input.steer);
  if (input.steer == 0.0f) input.steer = Input::acceleration().x;
  input.brake = Input::getKey(KeyCode::DownArrow) || Input::getKey(KeyCode::S) ||
                Input::getKey(KeyCode::JoystickLeftTrigger);
  input.nitro = Input::getKey(KeyCode::Space) || Input::getKey(KeyCode::LeftShift) ||
                Input::getKey(KeyCode::RightShift) || Input::getKey(KeyCode::JoystickA);
  return input;
}

bool DriveInput::pauseReleased() {
  return Input::getKeyUp(KeyCode::Escape) || Input::getKeyUp(KeyCode::P) ||
         Input::getKeyUp(KeyCode::JoystickStart);
}
