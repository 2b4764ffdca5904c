#pragma once
// The player's driving commands for one frame, in one small struct whoever fills it: the
// keyboard, a game controller, the device's tilt, or the autopilot and tests through
// Input::overlay(). The touch controls call the controller directly (UpdateTorque,
// activateNitro, runningForward), as the touch screen always did. Keys and pad buttons are the
// player's bindings (control_bindings.h):
//   steer   the steer left / right keys or the left stick (-1..1); without them the
//           device's sideways tilt in g
//   brake   held: brakes, then reverses
//   nitro   fires nitro when pressed
//   pause   released, or the back key (Escape) released: the display pauses a running race
//   respawn pressed: puts a stuck, lost or overturned car back on the road
struct DriveInput {
  float steer = 0;     // -1..1 axis, or tilt in g (not rescaled)
  bool steerByKey = false;  // steer is the keys' all-or-nothing -1, 0 or +1
  bool brake = false;  // held
  bool nitro = false;  // held; the controller acts when it goes down

  // This frame's commands from the input system.
  static DriveInput read();
  // A pause key was released this frame (for the display and the race controller).
  static bool pauseReleased();
  // The respawn key went down this frame.
  static bool respawnPressed();
  // Any driving key or pad button went down this frame (the touch buttons make way for them).
  static bool anyDrivingKeyPressed();
};
