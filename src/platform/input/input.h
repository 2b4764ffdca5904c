#pragma once
// Player input as the game reads it, once per frame. A backend (SDL for the window, scripted for
// tests and the autopilot) fills an InputFrame; beginFrame turns it into pressed/released edges.
// Screen positions are in pixels from the bottom-left corner, y up.
#include <array>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

enum class KeyCode {
  None,
  Escape, Space, Return, Backspace, Tab,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  // Game controller buttons, named by their position on a common pad.
  JoystickA, JoystickB, JoystickX, JoystickY, JoystickStart, JoystickBack,
  JoystickLeftShoulder, JoystickRightShoulder, JoystickLeftTrigger, JoystickRightTrigger,
  JoystickDpadUp, JoystickDpadDown, JoystickDpadLeft, JoystickDpadRight,
  Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;  // pixels, bottom-left origin
  TouchPhase phase = TouchPhase::Began;
};

// Everything a backend reports for one frame.
struct InputFrame {
  std::array<bool, static_cast<size_t>(KeyCode::Count)> held{};
  std::array<bool, 3> mouseHeld{};
  Vector2 mousePosition;
  std::vector<Touch> touches;
  Vector3 acceleration{0, -1, 0};  // in g; a device lying flat reads (0, -1, 0)
  float leftStickX = 0;            // -1..1, dead zone already applied

  bool& key(KeyCode k) { return held[static_cast<size_t>(k)]; }
  bool key(KeyCode k) const { return held[static_cast<size_t>(k)]; }
};

class Input {
 public:
  static bool getKey(KeyCode key);
  static bool getKeyDown(KeyCode key);
  static bool getKeyUp(KeyCode key);
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  static Vector2 mousePosition();
  static int touchCount();
  static Touch getTouch(int index);
  static Vector3 acceleration();
  // "Horizontal": arrow keys and A/D give -1/+1, a controller's left stick its deflection.
  static float getAxis(std::string_view name);
  // The frame as the backend reported it (after the overlay).
  static const InputFrame& current();

  // The backend's frame becomes the current one; edges are worked out against the last one.
  static void beginFrame(const InputFrame& frame);
  // Clears every held key and edge (a new scene must not see the key that loaded it as held).
  static void reset();

  // Drivers that are not a player (the autopilot, tests) write here; what they set is merged
  // into every following frame until they change it: keys held, axis and touches added.
  static InputFrame& overlay();

 private:
  static InputFrame previous_;
  static InputFrame current_;
  static InputFrame overlay_;
};
