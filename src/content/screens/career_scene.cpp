// "CareerMod": the 36 level tiles on the carousel, the arrows, the top bar, the way to the
// quick race, the locked-level alert and the loading panel.
#include <string>

#include "content/art/art_library.h"
#include "content/screens/career_layout.h"
#include "content/screens/career_screens.h"
#include "menus/career_levels.h"
#include "menus/career_mod.h"
#include "menus/loading_screen.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/messages.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace {

constexpr float kTileHeight = CareerLayout::TILE_HEIGHT;

// One level's tile, hidden until the carousel shows it.
GameObject& addTile(ScreenBuilder& ui, GameObject& carousel, int level, GameObject* alertWindow, Text* alertMessage,
                    GameObject* loadingWindow) {
  // Object names count from 0 and the label on the tile from 1: Level0 reads "LEVEL 1".
  GameObject& tile = CareerLayout::addCarouselTile(ui, carousel, "Level" + std::to_string(level), "careerTile");

  MapCM& map = tile.addComponent<MapCM>();
  map.index = level;
  // Every tile is given the same loading panel, alert window and alert message, so a text written
  // by one tile replaces that of another.
  map.LoadingWindow = loadingWindow;
  map.AlertWindow = alertWindow;
  map.txtMessage = alertMessage;
  const CareerLevel data = CareerLevels::level(level);
  ui.picture("Picture", {12, 12, 196, 122}, art::cityPictureName(static_cast<int>(data.map)), &tile).raycastTarget =
      false;
  ui.fill("Shade", {12, 12, 196, 44}, {0, 0, 0, 0.45f}, &tile).raycastTarget = false;
  ui.shadowedText("TxtLevel", {20, 13, 110, 24}, Messages::format("LEVEL {0}", {std::to_string(level + 1)}), 20, TextAnchor::MiddleLeft,
                  FlowColors::title, &tile);
  ui.text("TxtCity", {20, 35, 110, 18}, CareerLayout::cityName(data.map), 14, TextAnchor::MiddleLeft, &tile);
  for (int s = 0; s < 3; ++s) {
    // Stars start at 128, 154 and 180; the last ends at 204, inside the picture's right edge at
    // 208.
    const Rect star{128.0f + s * 26.0f, 20, 24, 24};
    // The lit star lies exactly over the unlit one. Only the lit one is handed to the tile, so
    // hiding it uncovers the unlit star and nothing has to swap pictures.
    ui.picture("StarOff" + std::to_string(s), star, "starOff", &tile).raycastTarget = false;
    Image& on = ui.picture("Star" + std::to_string(s), star, "starOn", &tile);
    on.raycastTarget = false;
    map.stras.push_back(&on.gameObject());
  }
  ui.fill("ModeShade", {12, 104, 196, 30}, {0, 0, 0, 0.5f}, &tile).raycastTarget = false;
  map.modeLabel =
      &ui.shadowedText("TxtMode", {20, 104, 180, 30}, "", 20, TextAnchor::MiddleLeft, FlowColors::text, &tile);

  // Holds the addresses of the three reward fields, so the loop can fill each with the label it
  // makes.
  Text** rewards[3] = {&map.txtP1, &map.txtP2, &map.txtP3};
  for (int i = 0; i < 3; ++i) {
    // With a tile height of 300 the lines start at 168, 198 and 228. Each is 25.5 high, so the
    // last ends at 253.5, just above the button at 256.
    const float y = kTileHeight * 0.56f + i * kTileHeight * 0.1f;
    Text& t = ui.text("TxtP" + std::to_string(i + 1), {70, y, 108, kTileHeight * 0.085f}, "0", 18,
                      TextAnchor::MiddleRight, &tile);
    t.fontStyle = FontStyle::Bold;
    *rewards[i] = &t;
    ui.picture("Coin" + std::to_string(i + 1), {184, y + 3, 20, 20}, "iconCoin", &tile).raycastTarget = false;
  }

  // Presses on a tile go to its own component, which knows its level, and not to the screen.
  MapCM* handlerTarget = &map;
  auto handler = [handlerTarget](const std::string& a) { handlerTarget->OnClick(a); };
  // Play and lock share one rectangle, so only one of them should be visible at a time. The tile
  // gets both objects to switch between.
  Button& play = ui.button("BtnPlay", {46, 256, 128, 40}, "buttonPlay", handler, "PLAY", "", 22, &tile);
  play.mainAction = true;  // only the centre tile's is interactable
  map.btnPlay = &play.gameObject();
  Button& lock = ui.button("BtnLock", {46, 256, 128, 40}, "buttonSmall", handler, "LOCKED", "", 22, &tile);
  lock.mainAction = true;  // shown instead of play on a locked level: the focus stays on the tile
  // The padlock and its text are children of the lock button, so they appear and disappear with
  // it.
  ui.picture("Lock", {12, 5, 30, 30}, "lock", &lock.gameObject()).raycastTarget = false;
  ui.text("TxtLocked", {44, 0, 80, 40}, "LOCKED", 16, TextAnchor::MiddleCenter, &lock.gameObject()).fontStyle =
      FontStyle::Bold;
  map.btnLock = &lock.gameObject();
  return tile;
}

}  // namespace

// The order matters: the screen component comes first for the handlers to point at, then the
// carousel row, and the alert and loading panel before the tiles, which are given pointers to
// them.
void buildCareerScene(Scene& scene) {
  CareerMod& screen = scene.createObject("CareerMod").addComponent<CareerMod>();
  CareerMod* target = &screen;
  auto onClick = [target](const std::string& a) { target->OnClick(a); };

  ScreenBuilder ui(scene, "Canvas");
  CareerLayout::CarouselFrame frame = CareerLayout::addCarouselFrame(ui, screen, "CAREER", onClick);
  screen.m_TxtCash = frame.bar.cash;
  screen.m_TxtStar = frame.bar.star;
  GameObject& carousel = *frame.carousel;
  // This "PLAY" reaches the screen's OnClick, while the "PLAY" of a tile goes to that tile, so the
  // same word starts different things.
  ui.button("BtnQuickRace", {590, 428, 200, 46}, "buttonWide", onClick, "PLAY", "QUICK RACE", 20);

  // Closing the alert has its own action, sent by both the close button and OK.
  CareerLayout::Window alert = CareerLayout::addWindow(ui, "AlertWindow", "LOCKED", onClick, "CLOSE_ALERT");
  Text& message = ui.text("TxtMessage", {24, 64, CareerLayout::WINDOW_WIDTH - 48, 110}, "", 20,
                          TextAnchor::MiddleCenter, alert.panel);
  message.wrap = true;
  ui.button("BtnOk", {(CareerLayout::WINDOW_WIDTH - 140) / 2, 190, 140, 48}, "buttonSmall", onClick, "CLOSE_ALERT",
            "OK", 20, alert.panel)
      .mainAction = true;
  screen.AlertWindow = alert.window;

  LoadingScreen& loading = addLoadingPanel(scene);
  screen.LoadingWindow = &loading.gameObject();
  // Tiles are added in level order, so the position in Maps equals the level's index.
  for (int level = 0; level < CareerLevels::COUNT; ++level) {
    GameObject& tile = addTile(ui, carousel, level, alert.window, &message, screen.LoadingWindow);
    // The argument includes inactive objects; the tile is still hidden here, and its buttons would
    // otherwise be missed. Both play and lock get the arrow keys, so sliding also works from a
    // locked level.
    for (Button* b : tile.getComponentsInChildren<Button>(true)) CareerLayout::slideWithArrowKeys(*b, screen);
    screen.Maps.push_back(&tile);
  }
  screen.audioSource = &ui.music("menuMusic");
}

void registerCareerScreen() { SceneManager::registerScene("CareerMod", buildCareerScene); }

// Each screen registers itself through a function beside its builder. A new career screen needs
// its call here before it can be loaded by name.
void registerCareerScreens() {
  registerCareerScreen();
  registerQuickRaceScreen();
  registerBuyScreen();
  registerShowroomScreen();
  registerAchievementScreen();
}
