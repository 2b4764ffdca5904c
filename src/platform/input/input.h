#pragma once
// Player input as the game reads it, once per frame. A backend (SDL for the window, scripted for
// tests and the autopilot) fills an InputFrame; beginFrame turns it into pressed/released edges.
// A backend that sees events counts them, so a press and release inside one frame still read
// as one press and one release; one that only reports held state gets edges from the change.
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

// One change of the left mouse button inside a frame, where it happened.
struct MouseButtonEdge {
  bool down = false;
  Vector2 position;  // pixels, bottom-left origin
};

struct Touch {
  int fingerId = 0;
  Vector2 position;  // pixels, bottom-left origin
  TouchPhase phase = TouchPhase::Began;
};

// Everything a backend reports for one frame.
struct InputFrame {
  static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
  std::array<bool, kKeys> held{};  // at the end of the frame
  // How often each key went down and up during the frame (zero from a held-only backend).
  std::array<int, kKeys> presses{};
  std::array<int, kKeys> releases{};
  std::array<bool, 3> mouseHeld{};
  std::array<int, 3> mousePresses{};
  std::array<int, 3> mouseReleases{};
  std::vector<MouseButtonEdge> leftButtonEdges;  // in the order they happened
  Vector2 mousePosition;
  // A touch that began and ended in the frame is listed twice: Began, then Ended.
  std::vector<Touch> touches;
  Vector3 acceleration{0, -1, 0};  // in g; a device lying flat reads (0, -1, 0)
  float leftStickX = 0;            // -1..1, dead zone already applied, right positive
  float leftStickY = 0;            // -1..1, dead zone already applied, down positive

  bool& key(KeyCode k) { return held[static_cast<size_t>(k)]; }
  bool key(KeyCode k) const { return held[static_cast<size_t>(k)]; }
  // A key going down or up as an event reports it: held state and count together.
  void keyEvent(KeyCode k, bool down);
  void mouseEvent(int button, bool down, Vector2 position);
};

class Input {
 public:
  static bool getKey(KeyCode key);
  static bool getKeyDown(KeyCode key);
  static bool getKeyUp(KeyCode key);
  // How many times the key went down this frame: two quick taps inside one frame are two.
  static int keyPresses(KeyCode key);
  // Reports the key's release once: true, and the rest of the frame no longer sees it (a back
  // press that closed a window must not also go back a screen).
  static bool takeKeyUp(KeyCode key);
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
  static std::array<int, InputFrame::kKeys> keyDowns_, keyUps_;
  static std::array<int, 3> mouseDowns_, mouseUps_;
};
