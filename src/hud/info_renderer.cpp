/*
 * Draws the race read-outs: speed, nitro charge, place, laps or checkpoints, the clock, the
 * wrong-way sign and the countdown. The constructor fixes the rectangles from the picture sizes,
 * and render then looks up the player's car afresh in each pass and draws from the top bar's
 * picture onwards, so later items lie over earlier ones. The helpers share the GUI's label style
 * with render and rely on what it has set: the fontSize member holds the size to go back to, and
 * the alignment between steps is UpperLeft.
 */
#include "hud/info_renderer.h"

#include <string>

#include "hud/hud_draw.h"
#include "hud/menu_renderer.h"
#include "hud/race_texts.h"
#include "platform/core/game_object.h"
#include "platform/gui/gui.h"
#include "platform/ui/messages.h"
#include "race/car_manager.h"
#include "race/game.h"
#include "race/game_data.h"
#include "vehicles/car_data.h"
#include "vehicles/player_car_controller.h"

namespace {
float widthOf(const std::shared_ptr<ImageSource>& image) { return image ? static_cast<float>(image->width()) : 0.0f; }
float heightOf(const std::shared_ptr<ImageSource>& image) { return image ? static_cast<float>(image->height()) : 0.0f; }
// Centred in the 800-unit width, the fraction dropped.
float centredX(const std::shared_ptr<ImageSource>& image) {
  // Whole-number division drops the half: a picture 301 wide gives (800 - 301) / 2 = 249.
  return static_cast<float>((static_cast<int>(MenuRenderer::REFERENCE_WIDTH) - static_cast<int>(widthOf(image))) / 2);
}

CarManager* carManagerOf(const MenuRenderer& menu) { return menu.game ? menu.game->carManager.get() : nullptr; }

// Gives null when the manager, the car or its CarData is absent; render then shows zero speed and
// an empty nitro bar.
CarData* playerCarData(const CarManager* manager) {
  GameObject* car = manager ? manager->playerCar() : nullptr;
  return car ? car->getComponent<CarData>() : nullptr;
}
}  // namespace

InfoRenderer::InfoRenderer(MenuRenderer& owner) : BaseMenu(owner) {
  // Sizes are read once, so the owner's pictures must be set before this panel is made; one that
  // is still null gives a zero-sized rectangle.
  topMenuPos = {centredX(owner.topMenu), 0, widthOf(owner.topMenu), heightOf(owner.topMenu)};
  speedMeterPos = {centredX(owner.speedMeter), 25, widthOf(owner.speedMeter), heightOf(owner.speedMeter)};
  orderTextPos = {160, 20, widthOf(owner.posImage), heightOf(owner.posImage)};
  lapTextPos = {580, 20, widthOf(owner.lapImage), heightOf(owner.lapImage)};
  nitroBarPos = {270, 0, widthOf(owner.nitroBar), heightOf(owner.nitroBar)};
  // Relative to the nitro group, hence 0, 0, and always the picture's full width.
  currentNitroPos = {0, 0, widthOf(owner.nitroBar), heightOf(owner.nitroBar)};
}

void InfoRenderer::render() {
  MenuRenderer& menu = menuRenderer;
  const CarManager* manager = carManagerOf(menu);
  const CarData* car = playerCarData(manager);
  GUIStyle& style = GUI::skin().label;

  HudDraw::texture(topMenuPos, menu.topMenu.get());
  HudDraw::texture(speedMeterPos, menu.speedMeter.get());
  HudDraw::texture(orderTextPos, menu.posImage.get());

  const float charge = car ? car->NitroBar() : 0.0f;
  // The group is narrowed, not the picture: at charge 50 a bar 260 wide gets a group 130 wide,
  // with the picture inside still drawn at full size.
  nitroBarPos.width = charge / 100.0f * widthOf(menu.nitroBar);
  HudDraw::beginGroup(nitroBarPos);
  HudDraw::texture(currentNitroPos, menu.nitroBar.get());
  HudDraw::endGroup();

  // Kept in the member, not a local, because drawClock also puts this size back.
  fontSize = style.fontSize;
  style.fontSize = NUMBER_SIZE;
  style.font = menu.numberFont;
  style.alignment = TextAnchor::MiddleCenter;
  HudDraw::label(speedPos, RaceTexts::speed(car ? car->CurrentSpeed() : 0.0f));
  style.fontSize = UNIT_SIZE;
  HudDraw::label(speedUnitPos, "km/h");
  style.fontSize = NUMBER_SIZE;
  style.alignment = TextAnchor::UpperLeft;

  style.fontStyle = FontStyle::Italic;
  GUI::setContentColor(YELLOW);
  // The field size is taken from the number of entries in carDistance, and is 0 without a manager.
  const int cars = manager ? static_cast<int>(manager->carDistance.size()) : 0;
  HudDraw::label(orderPos, RaceTexts::place(menu.PlayerOrder(), cars));
  drawLapsOrCheckpoints();

  GUI::setContentColor(WHITE);
  style.fontStyle = FontStyle::Normal;
  // Put back before the clock, which in NORMAL mode is drawn in this size.
  style.fontSize = fontSize;

  if (Game::GameState() == GAME_STATE::RUNNING) {
    drawClock();
    if (menu.IsWrongWay()) {
      fontSize = style.fontSize;
      HudDraw::texture(wrongWayPos, menu.wrongWayPlate.get());
      style.fontSize = WRONG_WAY_SIZE;
      style.alignment = TextAnchor::MiddleCenter;
      HudDraw::label(wrongWayPos, Messages::tr("Wrong Way"));
      style.alignment = TextAnchor::UpperLeft;
    }
  }
  // drawCountdown leaves its large font size set; the line after this call puts the old one back.
  if (Game::GameState() == GAME_STATE::START) drawCountdown();
  style.fontSize = fontSize;
}

void InfoRenderer::drawLapsOrCheckpoints() {
  const CarManager* manager = carManagerOf(menuRenderer);
  const CarInfo* info = manager ? manager->playerInfo() : nullptr;
  switch (GameData::selectedMode) {
    case GAME_MODE::NORMAL:
    case GAME_MODE::TIME_TRIAL: {
      HudDraw::texture(lapTextPos, menuRenderer.lapImage.get());
      // Without player info the last lap number shown is kept.
      if (info) numberRaces = RaceTexts::lapNumber(GameData::selectedMode, GameData::numberRaces, info->NumberRaces());
      std::string text = std::to_string(numberRaces);
      // Appended piece by piece: "/" + std::to_string trips a GCC 12 false -Wrestrict at -O3.
      if (GameData::selectedMode == GAME_MODE::NORMAL) (text += '/') += std::to_string(GameData::numberRaces);
      HudDraw::label(lapPos, text);
      break;
    }
    case GAME_MODE::CHECK_POINT: {
      HudDraw::texture(lapTextPos, menuRenderer.checksImage.get());
      const PlayerCarController* controller = manager ? manager->playerCarController : nullptr;
      const int reached = controller ? controller->numberCheckPoint : 0;
      HudDraw::label(lapPos, std::to_string(reached) + "/" + std::to_string(GameData::numberCheckpoints));
      break;
    }
  }
}

void InfoRenderer::drawClock() {
  // DeltaTime() serves as the time since the race began, not the length of a frame; drawCountdown
  // reads the same call as the time since the countdown began.
  const float raceClock = menuRenderer.game ? menuRenderer.game->DeltaTime() : 0.0f;
  GUIStyle& style = GUI::skin().label;
  style.alignment = TextAnchor::MiddleCenter;
  if (GameData::selectedMode == GAME_MODE::NORMAL) {
    HudDraw::label(timePos, RaceTexts::clock(raceClock));
  } else {
    // The other modes run against a limit, so they show what is left of GameData::duration, in red
    // and in their own size.
    GUI::setContentColor(RED);
    style.fontSize = TIME_LEFT_SIZE;
    HudDraw::label(timePos, RaceTexts::clock(RaceTexts::remaining(GameData::duration, raceClock)));
    style.fontSize = fontSize;
    GUI::setContentColor(WHITE);
  }
  style.alignment = TextAnchor::UpperLeft;
}

void InfoRenderer::drawCountdown() {
  const float countdown = menuRenderer.game ? menuRenderer.game->DeltaTime() : 0.0f;
  // The alignment here is UpperLeft, so the digit is not centred by the style and its x is picked
  // by hand.
  GUI::skin().label.fontSize = COUNTDOWN_SIZE;
  // The narrow 1 (the last third, countdown 2 to 3) sits further right so that it looks centred.
  const float x = static_cast<int>(countdown) == 2 ? 375.0f : 350.0f;
  HudDraw::label({x, 115, 200, 200}, std::to_string(RaceTexts::countdownDigit(countdown)));
}
