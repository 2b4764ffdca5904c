#include "platform/input/sdl_input.h"

#include <SDL.h>

#include <cmath>

#include "platform/core/log.h"

namespace {
KeyCode fromScancode(SDL_Scancode s) {
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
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
    default: return KeyCode::None;
  }
}

constexpr float kStickDeadZone = 0.2f;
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
      KeyCode k = fromScancode(e.key.keysym.scancode);
      if (k != KeyCode::None) frame_.key(k) = e.type == SDL_KEYDOWN;
      break;
    }
    case SDL_MOUSEMOTION:
      frame_.mousePosition = {static_cast<float>(e.motion.x), static_cast<float>(height_ - e.motion.y)};
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as finger events too
      int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      frame_.mouseHeld[static_cast<size_t>(b)] = e.type == SDL_MOUSEBUTTONDOWN;
      frame_.mousePosition = {static_cast<float>(e.button.x), static_cast<float>(height_ - e.button.y)};
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      long long key = static_cast<long long>(e.tfinger.fingerId);
      Vector2 pos{e.tfinger.x * static_cast<float>(width_), (1.0f - e.tfinger.y) * static_cast<float>(height_)};
      Touch& t = touches_[key];
      if (e.type == SDL_FINGERDOWN) {
        int next = 0;
        for (auto& [k, other] : touches_)
          if (k != key && other.fingerId >= next) next = other.fingerId + 1;
        t.fingerId = next;
        t.phase = TouchPhase::Began;
      } else {
        // A touch that began this frame is reported as begun even if it has moved since.
        if (e.type == SDL_FINGERUP)
          t.phase = TouchPhase::Ended;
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
      KeyCode k = fromPadButton(e.cbutton.button);
      if (k != KeyCode::None) frame_.key(k) = e.type == SDL_CONTROLLERBUTTONDOWN;
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      float v = static_cast<float>(e.caxis.value) / 32767.0f;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        frame_.leftStickX = std::fabs(v) < kStickDeadZone ? 0.0f : std::clamp(v, -1.0f, 1.0f);
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT)
        frame_.key(KeyCode::JoystickLeftTrigger) = v > 0.3f;
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        frame_.key(KeyCode::JoystickRightTrigger) = v > 0.3f;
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

InputFrame SdlInput::takeFrame() {
  frame_.touches.clear();
  for (auto& [key, t] : touches_) frame_.touches.push_back(t);
  InputFrame out = frame_;
  for (auto it = touches_.begin(); it != touches_.end();) {
    if (it->second.phase == TouchPhase::Ended || it->second.phase == TouchPhase::Canceled) {
      it = touches_.erase(it);
    } else {
      it->second.phase = TouchPhase::Stationary;
      ++it;
    }
  }
  return out;
}

bool SdlInput::rumble(int milliseconds) {
  bool any = false;
  for (auto& [id, pad] : controllers_)
    if (SDL_GameControllerRumble(pad, 0xC000, 0xC000, static_cast<Uint32>(milliseconds)) == 0) any = true;
  return any;
}
