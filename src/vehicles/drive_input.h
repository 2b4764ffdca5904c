#pragma once
// The player's driving commands for one frame, in one small struct whoever fills it: the
// keyboard, a game controller, the device's tilt, or the autopilot and tests through
// Input::overlay(). The touch controls call the controller directly (UpdateTorque,
// activateNitro, runningForward), as the touch screen always did.
//   steer   Left/Right, A/D or the left stick ("Horizontal", -1..1); without them the
//           device's sideways tilt in g
//   brake   Down, S or the left trigger, held: brakes, then reverses
//   nitro   Space, either Shift or the A face button: fires nitro when pressed
//   pause   Escape, P or Start, released: the display pauses a running race
struct DriveInput {
  float steer = 0;     // -1..1 axis, or tilt in g (not rescaled)
  bool steerByKey = false;  // steer is the keys' all-or-nothing -1, 0 or +1
  bool brake = false;  // held
  bool nitro = false;  // held; the controller acts when it goes down

  // This frame's commands from the input system.
  static DriveInput read();
  // A pause key was released this frame (for the display and the race controller).
  static bool pauseReleased();
};
