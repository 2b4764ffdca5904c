/*
 * Makes the display object, draws the circuit's minimap from the map's data and links the menu and
 * the game to each other by pointer.
 */
#include "content/world/race_display.h"

#include <vector>

#include "content/art/minimap.h"
#include "content/data/map_data.h"
#include "content/world/hud_textures.h"
#include "content/world/world_textures.h"
#include "hud/menu_renderer.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "race/game.h"

GameObject* buildRaceDisplay(Scene& scene, const MapData& data, Game& game) {
  GameObject& display = scene.createObject("MenuRenderer");
  std::vector<Vector2> line;
  // Without centrelines the line stays empty, since circuitLine() is asked for only when there is
  // one.
  if (!data.centrelines.empty())
    for (const RoadSample& s : data.circuitLine().samples) line.push_back({s.position.x, s.position.z});
  float width = data.roads.empty() ? 10.0f : data.circuit().width;
  art::Image miniMap = art::drawMinimap(line, width, {0, 0}, {data.worldEnd.x, data.worldEnd.z});
  MenuRenderer& menu = display.addComponent<MenuRenderer>();
  menu.game = &game;
  // The minimap is a local image, so its address is good only until this function returns.
  HudTextures::assign(menu, WorldTextures::artLibrary(), &miniMap);
  game.menuRenderer = &menu;
  return &display;
}
