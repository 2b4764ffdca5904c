#pragma once
// The race information over the display: top bar, speed gauge and speed, place, laps or
// checkpoints, the nitro gauge, the clock or the time left, the "Wrong Way" warning and the
// countdown digits. Rectangles are in the 800 x 480 reference space, fixed at construction
// from the display's picture sizes. Labels use the GUI's default label style, whose font
// becomes the display's numberFont.
#include "hud/base_menu.h"
#include "platform/core/math.h"

class InfoRenderer : public BaseMenu {
 public:
  static constexpr Color YELLOW{1.0f, 0.9215686f, 0.0156863f, 1.0f};
  static constexpr Color RED{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr int NUMBER_SIZE = 25;
  static constexpr int UNIT_SIZE = 13;
  static constexpr int TIME_LEFT_SIZE = 30;
  static constexpr int WRONG_WAY_SIZE = 60;
  static constexpr int COUNTDOWN_SIZE = 200;

  explicit InfoRenderer(MenuRenderer& owner);

  void render() override;

  Rect topMenuPos, speedMeterPos, orderTextPos, lapTextPos;
  Rect nitroBarPos;      // clip area of the nitro gauge; its width follows the charge
  Rect currentNitroPos;  // the whole gauge picture, inside the clip area
  // Inside the dial's clear centre (the ticks start 29 units out), centred, with its unit.
  Rect speedPos{360, 63, 80, 30};
  Rect speedUnitPos{360, 92, 80, 16};
  Rect orderPos{180, 50, 200, 100};
  Rect lapPos{575, 50, 200, 50};
  Rect timePos{336, 139, 128, 32};  // centred under the dial
  Rect wrongWayPos{200, 168, 400, 84};  // the plate; the text is centred on it
  int fontSize = 0;     // the label style's size at the start of the pass
  int numberRaces = 0;  // the lap number last shown

 private:
  void drawLapsOrCheckpoints();
  void drawClock();
  void drawCountdown();
};
