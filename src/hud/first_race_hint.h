#pragma once
// There is no accelerate control: the car drives itself. A player who has won nothing yet is
// told so during the countdown and the first seconds of the race, with the controls for what
// they last used: the keys, a game controller, the touch screen or a desktop's mouse.
#include <string>

class ImageSource;

class FirstRaceHint {
 public:
  // MOUSE: the on-screen buttons clicked on a desktop, which has no tilt to steer with.
  enum class Controls { KEYS, PAD, TOUCH, MOUSE };
  // Racing time after the countdown the hint stays up, seconds.
  static constexpr float SHOW_SECONDS = 6.0f;

  // The profile has no star and no quick race won.
  static bool isNewcomer();
  static std::string text(Controls controls);

  // Once per GUI pass while the display shows; raceSeconds is the race clock (0 in the
  // countdown). The words sit on plate when there is one.
  void render(float raceSeconds, const ImageSource* plate);

 private:
  void noticeControls();
  Controls controls = Controls::KEYS;
};
