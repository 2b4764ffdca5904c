#pragma once
// The panel the player drives with: the pause, brake, nitro and respawn buttons, brake and
// nitro from touches (and the mouse) on the lower left and lower right of the screen, the
// respawn of a car that fell out of the world, and a minimap with a marker for every car.
// Rectangles are in the 800 x 480 reference space, fixed at construction.
#include "hud/base_menu.h"
#include "hud/image_button.h"
#include "platform/core/math.h"

class CarData;
class CarManager;
class PlayerCarController;

class PlayMenu : public BaseMenu {
 public:
  // Below this world height the player's car has left the track for good.
  static constexpr float FALL_HEIGHT = -50.0f;
  static constexpr float MARKER_SIZE = 4.0f;
  static constexpr float PLAYER_ARROW_SIZE = 14.0f;  // reference units, centred on the marker
  // The brake and nitro pictures stand aside while the player drives with keys or a pad, and
  // come back at the first touch (or click); kept for the run, so the next race starts so too.
  static inline bool touchButtonsHidden = false;

  // Needs the race controller's car manager and map; either missing leaves the panel drawing
  // with nothing to command.
  explicit PlayMenu(MenuRenderer& owner);

  void render() override;
  void drawMinimap();
  void drawControlButton();
  void onPauseClick();
  void onRespawnClick();

  // Reference units of a minimap point for a world position (x, z); world y is ignored.
  Vector2 miniMapPoint(const Vector3& world) const;
  // A screen position (pixels from the bottom-left, as the input reports it) in reference units.
  static Vector2 toReference(const Vector2& screenBottomLeft);
  // Which of MenuRenderer::playerArrows points along a world direction (x, z).
  static int headingIndex(float worldX, float worldZ);

  CarManager* carManager = nullptr;
  Rect brakeEventPos{0, 200, 300, 240};
  Rect nitroEventPos{560, 200, 300, 240};  // reaches past the right edge
  Rect brakePos, nitroPos, pausePos;
  ImageButton respawnButton;
  ImageButton pauseButton;
  Rect miniMapSize;
  float tempWidth = 0;   // reference units per world unit along x
  float tempHeight = 0;  // reference units per world unit along z
  Rect playerPos{0, 0, MARKER_SIZE, MARKER_SIZE};
  Rect enemyPos{0, 0, MARKER_SIZE, MARKER_SIZE};

 private:
  CarData* playerCarData() const;
  PlayerCarController* playerController() const;
  void press(const Vector2& reference);
  void release();
  // Reads this frame's keys and touches for the touch buttons and the respawn key.
  void followControls();
  bool respawnKeyPressed = false;
};
