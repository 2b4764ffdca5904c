// "QuickRace": the six map tiles on the carousel, the three mode buttons, the top bar, the way
// back to the career and the loading panel.
#include <string>

#include "content/art/art_library.h"
#include "content/screens/career_layout.h"
#include "content/screens/career_screens.h"
#include "menus/loading_screen.h"
#include "menus/quick_race.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr float kTileHeight = CareerLayout::TILE_HEIGHT;

// Makes one map tile and its MapQR component. The component is filled with pointers to the tile's
// star objects and reward texts, so it can update them without searching by name.
GameObject& addTile(ScreenBuilder& ui, GameObject& carousel, int index, GameObject* loadingWindow) {
  GameObject& tile = CareerLayout::addCarouselTile(ui, carousel, "Map" + std::to_string(index), "quickTile");
  MapQR& map = tile.addComponent<MapQR>();
  map.index = index;
  map.LoadingWindow = loadingWindow;
  // The tile's position is turned into a city here, so the order on the carousel need not be the
  // order of MAP_NAME. The picture and the title both use this result.
  const MAP_NAME city = MapQR::mapOfTile(index);
  // This and the other decorations are no raycast targets, so presses on them go through to the
  // tile.
  ui.picture("Picture", {12, 12, 196, 122}, art::cityPictureName(static_cast<int>(city)), &tile).raycastTarget = false;
  ui.fill("Shade", {12, 12, 196, 44}, {0, 0, 0, 0.45f}, &tile).raycastTarget = false;
  ui.shadowedText("TxtCity", {20, 13, 110, 38}, CareerLayout::cityName(city), 20, TextAnchor::MiddleLeft,
                  FlowColors::title, &tile);
  // The stars stand at x 128, 154 and 180, and the last ends at 204, inside the picture's right
  // edge at 208.
  for (int s = 0; s < 3; ++s) {
    const Rect star{128.0f + s * 26.0f, 20, 24, 24};
    ui.picture("StarOff" + std::to_string(s), star, "starOff", &tile).raycastTarget = false;
    Image& on = ui.picture("Star" + std::to_string(s), star, "starOn", &tile);
    on.raycastTarget = false;
    // Only the lit star goes into stras, in order from the left. Switching such an object off
    // uncovers the dark star under it.
    map.stras.push_back(&on.gameObject());
  }
  ui.text("TxtRewards", {12, 136, 196, 28}, "REWARD BY PLACE", 14, TextAnchor::MiddleCenter, &tile).color =
      FlowColors::dim;
  // The addresses of the three fields let the loop below fill txtP1 to txtP3 in place order.
  Text** rewards[3] = {&map.txtP1, &map.txtP2, &map.txtP3};
  for (int i = 0; i < 3; ++i) {
    // Rows follow the tile's height: they start at 56, 66 and 76 percent of it and are 8.5 percent
    // high, which leaves a gap of 1.5 percent between them.
    const float y = kTileHeight * 0.56f + i * kTileHeight * 0.1f;
    Text& t = ui.text("TxtP" + std::to_string(i + 1), {70, y, 108, kTileHeight * 0.085f}, "0", 18,
                      TextAnchor::MiddleRight, &tile);
    t.fontStyle = FontStyle::Bold;
    *rewards[i] = &t;
    ui.picture("Coin" + std::to_string(i + 1), {184, y + 3, 20, 20}, "iconCoin", &tile).raycastTarget = false;
  }
  MapQR* target = &map;
  ui.button(
        "BtnPlay", {46, 256, 128, 40}, "buttonPlay", [target](const std::string& a) { target->OnClick(a); }, "PLAY", "",
        22, &tile)
      .mainAction = true;  // only the centre tile's is interactable
  return tile;
}

Button& addModeButton(ScreenBuilder& ui, const Rect& rect, const std::string& art,
                      const ScreenBuilder::Handler& onClick, const std::string& action, const std::string& label) {
  // No label is passed, because the button's own caption would span its full width; the plate and
  // the text are added separately below.
  Button& b = ui.button("Btn" + action, rect, art, onClick, action);
  // The button's tint goes from white to dark; a plate of its own keeps the caption readable on both.
  const Rect caption{rect.height * 0.85f, 7, rect.width - rect.height * 0.85f - 8, rect.height - 14};
  // On a 170 x 46 button the plate starts at 46 * 0.85 = 39.1, is 122.9 wide and 32 high, which
  // keeps the left part of the picture clear. It is added before the text so that it lies behind
  // it.
  ui.fill("LabelPlate", caption, {0.05f, 0.07f, 0.14f, 0.7f}, &b.gameObject()).raycastTarget = false;
  ui.shadowedText("Label", caption, label, 17, TextAnchor::MiddleCenter, FlowColors::text, &b.gameObject());
  return b;
}

}  // namespace

// The order matters: the screen component comes first because the handlers and the carousel frame
// use it, then the frame that holds the tiles, then the loading panel, whose object every tile
// keeps.
void buildQuickRaceScene(Scene& scene) {
  QuickRace& screen = scene.createObject("QuickRace").addComponent<QuickRace>();
  QuickRace* target = &screen;
  auto onClick = [target](const std::string& a) { target->OnClick(a); };

  ScreenBuilder ui(scene, "Canvas");
  CareerLayout::CarouselFrame frame = CareerLayout::addCarouselFrame(ui, screen, "QUICK RACE", onClick);
  screen.m_TxtCash = frame.bar.cash;
  screen.m_TxtStar = frame.bar.star;
  GameObject& carousel = *frame.carousel;

  // The three buttons are 170 wide and 180 apart, and the last ends at 542, clear of the career
  // button at 590.
  screen.btnNormal = &addModeButton(ui, {12, 428, 170, 46}, "modeNormal", onClick, "NORMAL", "NORMAL");
  screen.btnCheckPoint = &addModeButton(ui, {192, 428, 170, 46}, "modeCheckpoint", onClick, "CHECKPOINT", "CHECKPOINT");
  screen.btnTimeTrial = &addModeButton(ui, {372, 428, 170, 46}, "modeTimeTrial", onClick, "TIMETRIAL", "TIME TRIAL");
  // The mode buttons keep together from the left edge.
  for (Button* mode : {screen.btnNormal, screen.btnCheckPoint, screen.btnTimeTrial}) ScreenBuilder::pinX(*mode, 0);
  // This button sends "PLAY" to the screen's OnClick. The tiles' play buttons send the same word,
  // but to their own MapQR, so the two do not meet.
  ui.button("BtnCareer", {590, 428, 200, 46}, "buttonWide", onClick, "PLAY", "CAREER", 20);

  LoadingScreen& loading = addLoadingPanel(scene);
  screen.LoadingWindow = &loading.gameObject();
  // Tiles are pushed in index order, so Maps[i] is the tile whose MapQR has index i.
  for (int i = 0; i < QuickRace::TILE_COUNT; ++i) {
    GameObject& tile = addTile(ui, carousel, i, screen.LoadingWindow);
    for (Button* b : tile.getComponentsInChildren<Button>(true)) CareerLayout::slideWithArrowKeys(*b, screen);
    screen.Maps.push_back(&tile);
  }
  screen.audioSource = &ui.music("menuMusic");
}

void registerQuickRaceScreen() { SceneManager::registerScene("QuickRace", buildQuickRaceScene); }
