/*
 * Draws the minimap and the driving buttons, and turns keys, clicks and touches into commands for
 * the player's car. The constructor takes the car manager, the picture sizes and the minimap scale
 * once; render then draws the map first and the controls after it. A controls pass reads the
 * input, draws the buttons, respawns a fallen car, offers a respawn where needed and, in a running
 * race, hands presses and releases to the car. The car manager's brake flag links the passes:
 * press sets it, release clears it, and the next drawing picks the brake picture by it.
 */
#include "hud/play_menu.h"

#include <cmath>

#include "hud/hud_draw.h"
#include "hud/menu_renderer.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/gui/gui_screen.h"
#include "platform/input/input.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "race/car_manager.h"
#include "race/game.h"
#include "race/map.h"
#include "vehicles/car_data.h"
#include "vehicles/drive_input.h"
#include "vehicles/player_car_controller.h"

namespace {
float widthOf(const std::shared_ptr<ImageSource>& image) { return image ? static_cast<float>(image->width()) : 0.0f; }
float heightOf(const std::shared_ptr<ImageSource>& image) { return image ? static_cast<float>(image->height()) : 0.0f; }
const ImageSource* pick(const std::shared_ptr<ImageSource>& wanted, const std::shared_ptr<ImageSource>& fallback) {
  return wanted ? wanted.get() : fallback.get();
}

// The flag is static and outlives each panel, so building a new panel does not clear it.
const EngineReset resetTouchButtons{[] { PlayMenu::touchButtonsHidden = false; }};

// Centres the button with whole-number division, so its left edge falls on a whole unit: a picture
// 101 wide starts at (800 - 101) / 2 = 349.
Rect respawnBound(const MenuRenderer& menu) {
  const int w = static_cast<int>(widthOf(menu.respawnUp));
  return {static_cast<float>((static_cast<int>(MenuRenderer::REFERENCE_WIDTH) - w) / 2), 350, static_cast<float>(w), heightOf(menu.respawnUp)};
}
}  // namespace

PlayMenu::PlayMenu(MenuRenderer& owner)
    : BaseMenu(owner),
      respawnButton(owner.respawnUp.get(), owner.respawnDown.get(), respawnBound(owner)),
      pauseButton(owner.pauseUp.get(), owner.pauseDown.get(),
                  {50, 10, widthOf(owner.pauseUp), heightOf(owner.pauseDown)}) {
  Game* game = owner.game;
  // Taken once. When the race gets another car manager, MenuRenderer::followRace makes a new panel
  // instead of changing this pointer.
  carManager = game ? game->carManager.get() : nullptr;
  brakePos = {10, 330, widthOf(owner.brakeUp), heightOf(owner.brakeUp)};
  nitroPos = {650, 330, widthOf(owner.nitroUp), heightOf(owner.nitroUp)};
  pausePos = pauseButton.bound;
  // The callbacks hold this panel's address, so the panel must not be copied or moved once built.
  respawnButton.onClick = [this] { onRespawnClick(); };
  pauseButton.onClick = [this] { onPauseClick(); };
  miniMapSize = {530, 100, widthOf(owner.miniMap), heightOf(owner.miniMap)};

  const Transform* worldEnd = game && game->map ? game->map->worldEnd : nullptr;
  // A missing worldEnd becomes the origin and so takes the same path as a corner on an axis.
  // Otherwise a map picture 150 wide over a world end at x = 300 gives 0.5 units per world unit.
  const Vector3 end = worldEnd ? worldEnd->position() : Vector3::zero();
  // A far corner on an axis through the origin would divide by zero: that axis then keeps
  // every marker on the minimap's lower-left corner.
  if (end.x != 0) tempWidth = miniMapSize.width / end.x;
  if (end.z != 0) tempHeight = miniMapSize.height / end.z;
  if (end.x == 0 || end.z == 0) Debug::log("PlayMenu: the map's worldEnd is missing or on an axis; minimap markers stay in a corner");
}

// Input counts y from the bottom and the rectangles count it from the top, hence the flip before
// scaling. On a 1600 x 960 screen SCALE is 0.5, so (400, 860) becomes (200, 50). SCALE has to be
// current; MenuRenderer::onGUI updates it before it renders the panels.
Vector2 PlayMenu::toReference(const Vector2& p) {
  const Vector2 scale = MenuRenderer::SCALE;
  return {p.x * scale.x, (static_cast<float>(GuiScreen::height()) - p.y) * scale.y};
}

// World z grows up the picture: z = 0 lies on its lower edge and worldEnd's z on its upper edge.
// Nothing is clamped, so a car beyond those bounds gets a point outside the picture.
Vector2 PlayMenu::miniMapPoint(const Vector3& world) const {
  return {miniMapSize.x + world.x * tempWidth, miniMapSize.y + (miniMapSize.height - world.z * tempHeight)};
}

// Null without a car manager or a player's car, so callers test the result before using it.
CarData* PlayMenu::playerCarData() const {
  GameObject* car = carManager ? carManager->playerCar() : nullptr;
  return car ? car->getComponent<CarData>() : nullptr;
}

PlayerCarController* PlayMenu::playerController() const {
  return carManager ? carManager->playerCarController : nullptr;
}

void PlayMenu::render() {
  drawMinimap();
  drawControlButton();
}

void PlayMenu::drawMinimap() {
  HudDraw::texture(miniMapSize, menuRenderer.miniMap.get());
  if (!carManager) return;
  // Entry 0 is the player's car and the opponents start at 1. Entries may be null and are skipped.
  const auto& cars = carManager->carList;
  // The player last, over the opponents, so it is never hidden under one.
  for (size_t i = 1; i < cars.size(); ++i) {
    if (!cars[i]) continue;
    const Vector2 at = miniMapPoint(cars[i]->transform().position());
    enemyPos.x = at.x;
    enemyPos.y = at.y;
    HudDraw::texture(enemyPos, menuRenderer.enemyIndicator.get());
  }
  if (cars.empty() || !cars[0]) return;
  const Transform& player = cars[0]->transform();
  const Vector2 at = miniMapPoint(player.position());
  playerPos.x = at.x;
  playerPos.y = at.y;
  // A larger outlined arrow along the car's heading: found by shape, not only by colour.
  const Vector3 f = player.forward();
  // headingIndex stays within 0..15, which keeps this array access in range. A heading without a
  // picture falls back to the plain indicator.
  const ImageSource* arrow = menuRenderer.playerArrows[static_cast<size_t>(headingIndex(f.x, f.z))].get();
  if (!arrow) {
    HudDraw::texture(playerPos, menuRenderer.playerIndicator.get());
    return;
  }
  // The arrow is larger than the marker and shares its centre: a marker at (600, 150) has its
  // centre at (602, 152), so the arrow starts at (595, 145).
  const Vector2 centre{playerPos.x + playerPos.width / 2, playerPos.y + playerPos.height / 2};
  HudDraw::texture({centre.x - PLAYER_ARROW_SIZE / 2, centre.y - PLAYER_ARROW_SIZE / 2, PLAYER_ARROW_SIZE,
                    PLAYER_ARROW_SIZE},
                   arrow);
}

// Rounds the heading to the nearest of 16 steps of 22.5 degrees. World (0, 1) gives -90 degrees,
// step -4 and index 12, the arrow pointing up. A zero direction gives index 0.
int PlayMenu::headingIndex(float worldX, float worldZ) {
  // World +z is up the minimap, so the screen direction is (x, -z), angles clockwise from right.
  if (worldX == 0 && worldZ == 0) return 0;
  const float degrees = std::atan2(-worldZ, worldX) * 180.0f / 3.14159265f;
  const int step = static_cast<int>(std::lround(degrees / (360.0f / MenuRenderer::HEADINGS)));
  // The steps run from -8 to 8 and C++ keeps the sign of a remainder, so 16 is added before the
  // second remainder. Both -8 and 8 end as 8.
  return ((step % MenuRenderer::HEADINGS) + MenuRenderer::HEADINGS) % MenuRenderer::HEADINGS;
}

// Has to run before the buttons are drawn, so that the first touch brings the pictures back in the
// same pass. A touch wins over a key held at the same time.
void PlayMenu::followControls() {
  bool touched = Input::getMouseButtonDown(0);
  for (int i = 0; i < Input::touchCount(); ++i) touched = touched || Input::getTouch(i).phase == TouchPhase::Began;
  if (touched)
    touchButtonsHidden = false;
  else if (DriveInput::anyDrivingKeyPressed() || std::fabs(Input::current().leftStickX) > 0.5f)
    touchButtonsHidden = true;
  respawnKeyPressed = DriveInput::respawnPressed();
}

void PlayMenu::drawControlButton() {
  followControls();
  pauseButton.draw();
  CarData* car = playerCarData();
  // Hiding removes only the pictures; press still answers in the same areas.
  if (!touchButtonsHidden) {
    const bool braking = carManager && carManager->isBrake;
    HudDraw::texture(brakePos,
                     braking ? pick(menuRenderer.brakeDown, menuRenderer.brakeUp) : menuRenderer.brakeUp.get());
    const bool burning = car && car->IsNitroUsing();
    HudDraw::texture(nitroPos,
                     burning ? pick(menuRenderer.nitroDown, menuRenderer.nitroUp) : menuRenderer.nitroUp.get());
  }

  GameObject* playerCar = carManager ? carManager->playerCar() : nullptr;
  // Checked before the running-state test below, so a car that falls during the countdown is
  // brought back too.
  if (playerCar && playerCar->transform().position().y < FALL_HEIGHT) carManager->respawnPlayerCar();

  const PlayerCarController* controller = playerController();
  bool offerRespawn = false;
  // This case comes first, so a car that is also upside down does not have its velocity cleared
  // below.
  if ((controller && (controller->isStuck || controller->isLost())) || menuRenderer.IsWrongWay()) {
    offerRespawn = true;
  } else if (playerCar && Vector3::dot(playerCar->transform().up(), Vector3::up()) < 0) {
    // Upside down: held still until the player respawns it.
    if (auto* body = playerCar->getComponent<Rigidbody>()) body->setVelocity(Vector3::zero());
    offerRespawn = true;
  }
  if (offerRespawn) {
    respawnButton.draw();
    if (respawnKeyPressed) onRespawnClick();  // the key does what the button offers
  }

  // During the countdown the buttons are drawn, but brake and nitro take no input.
  if (Game::GameState() != GAME_STATE::RUNNING) return;

  // The mouse is the desktop's finger. Its button going down presses, coming up releases.
  if (Input::getMouseButtonDown(0)) press(toReference(Input::mousePosition()));
  if (Input::getMouseButtonUp(0)) release();

  const int touches = Input::touchCount();
  // Only the start and the end of a touch count, so a finger sliding into or out of an area
  // changes nothing.
  for (int i = 0; i < touches; ++i) {
    const Touch touch = Input::getTouch(i);
    if (touch.phase == TouchPhase::Began)
      press(toReference(touch.position));
    else if (touch.phase == TouchPhase::Ended)
      release();
  }
}

// Expects reference units. Braking also switches the nitro off, and a press outside both areas
// does nothing.
void PlayMenu::press(const Vector2& p) {
  CarData* car = playerCarData();
  if (brakeEventPos.contains(p)) {
    if (PlayerCarController* controller = playerController()) controller->UpdateTorque(true);
    if (carManager) carManager->isBrake = true;
    if (car) car->activateNitro(false);
  } else if (nitroEventPos.contains(p)) {
    if (car) car->activateNitro(true);
  }
}

void PlayMenu::release() {
  // Any lifted finger releases the brake, wherever it was.
  if (CarData* car = playerCarData()) car->runningForward();
  if (carManager) carManager->isBrake = false;
}

void PlayMenu::onPauseClick() {
  if (Game* game = menuRenderer.game) game->pauseGame();
}

// The state is tested here because the button and the respawn key can both get here during the
// countdown.
void PlayMenu::onRespawnClick() {
  if (Game::GameState() == GAME_STATE::RUNNING && carManager) carManager->respawnPlayerCar();
}
