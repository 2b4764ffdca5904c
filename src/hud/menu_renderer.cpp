#include "hud/menu_renderer.h"

#include "hud/hud_draw.h"
#include "hud/info_renderer.h"
#include "hud/play_menu.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_screen.h"
#include "race/car_manager.h"
#include "race/game.h"
#include "vehicles/drive_input.h"

MenuRenderer::MenuRenderer() = default;
MenuRenderer::~MenuRenderer() = default;

void MenuRenderer::updateScale() {
  SCALE = {REFERENCE_WIDTH / static_cast<float>(GuiScreen::width()),
           REFERENCE_HEIGHT / static_cast<float>(GuiScreen::height())};
}

void MenuRenderer::start() {
  // Fixed rectangles only.
  GUI::setUseGUILayout(false);
  if (!game) game = Game::find();
}

void MenuRenderer::initMiniMap() {
  if (!game) game = Game::find();
  updateScale();
  playMenu = std::make_unique<PlayMenu>(*this);
  infoRenderer = std::make_unique<InfoRenderer>(*this);
  panelsCarManager = game ? game->carManager.get() : nullptr;
}

void MenuRenderer::followRace() {
  const CarManager* cars = game ? game->carManager.get() : nullptr;
  if (!cars) return;
  if (cars != panelsCarManager) initMiniMap();
  if (cars->standings.updates == standingsRead) return;
  standingsRead = cars->standings.updates;
  playerOrder = cars->standings.playerOrder;
  isWrongWay = cars->standings.isWrongWay;
}

void MenuRenderer::onGUI() {
  followRace();
  updateScale();
  // One scale for both directions, so round buttons stay round; the spare room at the sides
  // (or above and below) keeps the corner pieces in their corners.
  const float scale = GuiScreen::uniformScale();
  GUI::setMatrix(GUI::scaleMatrix(scale, scale));
  HudDraw::setSpareUnits(GuiScreen::spareUnits());
  switch (Game::GameState()) {
    case GAME_STATE::RUNNING:
      // The back key (Escape), and on the desktop P and a controller's Start, as the pause.
      if (DriveInput::pauseReleased() && game) game->pauseGame();
      break;
    case GAME_STATE::START:
      break;
    case GAME_STATE::PAUSE:
    case GAME_STATE::WIN:
    case GAME_STATE::LOSE:
      return;  // the pause and result screens are panels of their own
  }
  if (playMenu) playMenu->render();
  if (infoRenderer) infoRenderer->render();
  firstRaceHint.render(Game::GameState() == GAME_STATE::START || !game ? 0.0f : game->DeltaTime(), hintPlate.get());
}
