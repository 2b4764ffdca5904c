#pragma once
// The race display: the component on the race scene's display object. In every GUI pass of
// the countdown and the race it stretches the 800 x 480 reference space over the screen and
// draws its two panels, the touch controls with the minimap (PlayMenu) and over them the race
// information (InfoRenderer); in any other state it draws nothing. A pause key released in a
// running race pauses it. Each pass first takes the player's place and wrong-way flag from the
// standings the race wrote since the last pass, and makes the panels once the race has its cars.
#include <array>
#include <memory>

#include "hud/first_race_hint.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/gui/font.h"
#include "platform/gui/gui_screen.h"
#include "platform/gui/image_source.h"

class CarManager;
class Game;
class PlayMenu;
class InfoRenderer;

class MenuRenderer : public Component {
 public:
  static constexpr float REFERENCE_WIDTH = GuiScreen::kReferenceWidth;    // 800
  static constexpr float REFERENCE_HEIGHT = GuiScreen::kReferenceHeight;  // 480
  // Reference units per screen pixel: (800 / width, 480 / height). Worked out again at the start
  // of every pass, so that touches keep matching the drawing when the window is resized.
  static inline Vector2 SCALE{1.0f, 1.0f};
  static void updateScale();

  // Scene references, set by the scene builder. A missing game is looked up by name.
  Game* game = nullptr;
  Font numberFont;  // every label of the race information
  // The display's pictures; their pixel sizes are reference units of the layout.
  std::shared_ptr<ImageSource> miniMap;
  std::shared_ptr<ImageSource> enemyIndicator, playerIndicator;
  std::shared_ptr<ImageSource> topMenu, speedMeter;
  std::shared_ptr<ImageSource> lapImage, checksImage, posImage;
  std::shared_ptr<ImageSource> nitroBar;
  std::shared_ptr<ImageSource> nitroUp, nitroDown;
  std::shared_ptr<ImageSource> brakeUp, brakeDown;
  std::shared_ptr<ImageSource> pauseUp, pauseDown;
  std::shared_ptr<ImageSource> respawnUp, respawnDown;
  // Behind the wrong-way warning.
  std::shared_ptr<ImageSource> wrongWayPlate;
  std::shared_ptr<ImageSource> hintPlate;  // behind the newcomer's hint
  // The player's minimap marker, an arrow per heading: index i points i * 360 / 16 degrees
  // clockwise from screen right.
  static constexpr int HEADINGS = 16;
  std::array<std::shared_ptr<ImageSource>, HEADINGS> playerArrows;

  MenuRenderer();
  ~MenuRenderer() override;

  // Creates the two panels; once the race controller's car manager and map exist (the first
  // GUI pass after that does it when nobody else has).
  void initMiniMap();

  bool IsWrongWay() const { return isWrongWay; }
  void setIsWrongWay(bool value) { isWrongWay = value; }
  int PlayerOrder() const { return playerOrder; }
  void setPlayerOrder(int value) { playerOrder = value; }

  // The panels, null before initMiniMap.
  PlayMenu* getPlayMenu() const { return playMenu.get(); }
  InfoRenderer* getInfoRenderer() const { return infoRenderer.get(); }

  void start() override;
  void onGUI() override;

 private:
  std::unique_ptr<PlayMenu> playMenu;
  void followRace();

  std::unique_ptr<InfoRenderer> infoRenderer;
  FirstRaceHint firstRaceHint;
  const CarManager* panelsCarManager = nullptr;  // the car manager the panels were made over
  int standingsRead = 0;                         // RaceStandings::updates last taken
  bool isWrongWay = false;
  int playerOrder = 1;  // 1 = leading
};
