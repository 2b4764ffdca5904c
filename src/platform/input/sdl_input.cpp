/*
 * Collects SDL events into one InputFrame that is handed over once per frame. processEvent updates
 * held state, counts and touches as events arrive, turning SDL's codes into KeyCode and its
 * top-down coordinates into bottom-up pixels; takeFrame then copies the result and clears what
 * belongs to that frame only. Events must therefore be fed before takeFrame, and a second call
 * straight after it would find no presses. Keys the window uses itself go to takeWindowKey, which
 * makes processEvent drop their repeats and release. Controllers are opened and closed as they
 * come and go, and the map owns their handles.
 */
#include "platform/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace {
KeyCode fromScancode(SDL_Scancode s) {
  // Both enums list the letters in the same order, so an offset is enough: SDL_SCANCODE_C is 2
  // past A and gives KeyCode::C.
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
  // SDL puts 0 after 9 while KeyCode puts Alpha0 before Alpha1, so 0 is left to the switch.
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (s - SDL_SCANCODE_F1));
  switch (s) {
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;  // a phone's back key
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
  }
}

KeyCode fromPadButton(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return KeyCode::JoystickA;
    case SDL_CONTROLLER_BUTTON_B: return KeyCode::JoystickB;
    case SDL_CONTROLLER_BUTTON_X: return KeyCode::JoystickX;
    case SDL_CONTROLLER_BUTTON_Y: return KeyCode::JoystickY;
    case SDL_CONTROLLER_BUTTON_START: return KeyCode::JoystickStart;
    case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::JoystickBack;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KeyCode::JoystickLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KeyCode::JoystickRightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::JoystickDpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::JoystickDpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::JoystickDpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::JoystickDpadRight;
    // Buttons without a KeyCode become None, which keyEvent ignores.
    default: return KeyCode::None;
  }
}

constexpr float kStickDeadZone = 0.2f;
constexpr float kTriggerPressed = 0.3f;
}  // namespace

SdlInput::SdlInput() {
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) openController(i);
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
      accelerometer_ = SDL_SensorOpen(i);
      break;
    }
}

SdlInput::~SdlInput() {
  for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
  if (accelerometer_) SDL_SensorClose(accelerometer_);
}

void SdlInput::openController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // A pad can turn up twice, in the constructor's scan and in an added event; SDL counts opens, so
  // this close only gives back the second one.
  if (controllers_.count(id)) {
    SDL_GameControllerClose(pad);
    return;
  }
  controllers_[id] = pad;
  Debug::log(std::string("game controller connected: ") + SDL_GameControllerName(pad));
}

void SdlInput::setWindowSize(int width, int height) {
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
}

void SdlInput::processEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const int scancode = static_cast<int>(e.key.keysym.scancode);
      // A window key's repeats end here too, since the scancode stays in the set until the
      // release.
      if (windowKeys_.count(scancode)) {
        // The window took this key's press; its release is the window's too.
        if (e.type == SDL_KEYUP) windowKeys_.erase(scancode);
        break;
      }
      if (e.type == SDL_KEYDOWN && e.key.repeat) break;  // held is held; a repeat is no new press
      frame_.keyEvent(fromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
      break;
    }
    case SDL_MOUSEMOTION:
      // SDL counts y from the top: with a height of 480, y 100 becomes 380.
      frame_.mousePosition = {static_cast<float>(e.motion.x), static_cast<float>(height_ - e.motion.y)};
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as finger events too
      int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      frame_.mouseEvent(b, e.type == SDL_MOUSEBUTTONDOWN,
                        {static_cast<float>(e.button.x), static_cast<float>(height_ - e.button.y)});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      long long key = static_cast<long long>(e.tfinger.fingerId);
      // Finger positions are normalised to 0..1: at 800 x 480, (0.5, 0.25) becomes (400, 360).
      Vector2 pos{e.tfinger.x * static_cast<float>(width_), (1.0f - e.tfinger.y) * static_cast<float>(height_)};
      if (e.type == SDL_FINGERDOWN) {
        // The same finger lifted and put down again inside one frame: the lift is kept.
        if (auto it = touches_.find(key); it != touches_.end() && it->second.phase == TouchPhase::Ended) {
          // A tap followed by a new press thus reads as Began, Ended, Began: finished_ holds the
          // first two and touches_ the last.
          finished_.push_back(it->second);
          touches_.erase(it);
        }
      }
      Touch& t = touches_[key];
      if (e.type == SDL_FINGERDOWN) {
        // The new id is one above the highest of the other touches, so it differs from them all:
        // with 0 and 2 down the next is 3, and with none it is 0.
        int next = 0;
        for (auto& [k, other] : touches_)
          if (k != key && other.fingerId >= next) next = other.fingerId + 1;
        t.fingerId = next;
        t.phase = TouchPhase::Began;
      } else {
        // A touch that began this frame is reported as begun even if it has moved since.
        if (e.type == SDL_FINGERUP) {
          // A tap inside one frame still reports its beginning, before its end.
          if (t.phase == TouchPhase::Began) finished_.push_back(Touch{t.fingerId, pos, TouchPhase::Began});
          // The entry stays in touches_ so that takeFrame can report the end once before dropping
          // it.
          t.phase = TouchPhase::Ended;
        }
        else if (t.phase != TouchPhase::Began)
          t.phase = TouchPhase::Moved;
      }
      t.position = pos;
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      openController(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      // Here which is the instance id that keys controllers_, while the added event carries a
      // device index.
      auto it = controllers_.find(e.cdevice.which);
      if (it != controllers_.end()) {
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
        Debug::log("game controller disconnected");
      }
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      frame_.keyEvent(fromPadButton(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      float v = static_cast<float>(e.caxis.value) / 32767.0f;
      auto trigger = [&](KeyCode k) {
        // The axis sends many values during one pull, and only crossing the threshold counts:
        // going from 0 to 0.5 gives one press, and on to 0.8 nothing more.
        if ((v > kTriggerPressed) != frame_.key(k)) frame_.keyEvent(k, v > kTriggerPressed);
      };
      // Inside the dead zone the stick reads 0 and outside it the plain value, so 0.19 gives 0 and
      // 0.25 stays 0.25. The clamp is for -32768, which divides to slightly less than -1.
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        frame_.leftStickX = std::fabs(v) < kStickDeadZone ? 0.0f : std::clamp(v, -1.0f, 1.0f);
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        frame_.leftStickY = std::fabs(v) < kStickDeadZone ? 0.0f : std::clamp(v, -1.0f, 1.0f);
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT)
        trigger(KeyCode::JoystickLeftTrigger);
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        trigger(KeyCode::JoystickRightTrigger);
      break;
    }
    case SDL_SENSORUPDATE:
      if (accelerometer_ && e.sensor.which == SDL_SensorGetInstanceID(accelerometer_)) {
        // SDL reports m/s^2 with the device's axes; the game reads g.
        frame_.acceleration = {e.sensor.data[0] / SDL_STANDARD_GRAVITY, e.sensor.data[1] / SDL_STANDARD_GRAVITY,
                               e.sensor.data[2] / SDL_STANDARD_GRAVITY};
      }
      break;
    default:
      break;
  }
}

void SdlInput::takeWindowKey(const SDL_Event& e) {
  if (e.type == SDL_KEYDOWN) windowKeys_.insert(static_cast<int>(e.key.keysym.scancode));
}

InputFrame SdlInput::takeFrame() {
  // Finished touches go first, so that a tap's Began comes before its Ended, which is still in
  // touches_.
  frame_.touches = std::move(finished_);
  finished_.clear();
  for (auto& [key, t] : touches_) frame_.touches.push_back(t);
  // Copied before the clearing below, or the caller would get empty counts.
  InputFrame out = frame_;
  // Held state carries over; what happened during the frame does not.
  frame_.presses.fill(0);
  frame_.releases.fill(0);
  frame_.mousePresses.fill(0);
  frame_.mouseReleases.fill(0);
  frame_.leftButtonEdges.clear();
  for (auto it = touches_.begin(); it != touches_.end();) {
    if (it->second.phase == TouchPhase::Ended || it->second.phase == TouchPhase::Canceled) {
      it = touches_.erase(it);
    } else {
      // A finger that sends no motion before the next call is reported as Stationary; motion turns
      // it to Moved.
      it->second.phase = TouchPhase::Stationary;
      ++it;
    }
  }
  return out;
}

bool SdlInput::rumble(int milliseconds) {
  bool any = false;
  // There is no early exit, so every pad is tried even after one succeeded; SDL returns 0 for
  // success.
  for (auto& [id, pad] : controllers_)
    if (SDL_GameControllerRumble(pad, 0xC000, 0xC000, static_cast<Uint32>(milliseconds)) == 0) any = true;
  return any;
}
