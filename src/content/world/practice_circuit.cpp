// The stand-in map: a plain oval in daylight, raced when a map file cannot be used. It goes
// through the same reader as the files, so it is a map like any other.
#include <cmath>

#include <nlohmann/json.hpp>

#include "content/data/map_loader.h"
#include "content/world/world_data.h"
#include "platform/core/log.h"

namespace WorldData {
namespace {

using nlohmann::json;

// Writes a complete map as JSON in memory and runs it through parseMapData, so the result has
// passed the same reader as a map file. The oval's points and the look are built by helpers and
// put together with the grid, items and checkpoints in circuit(). Places on the track are given as
// a distance s and a sideways offset, so changing the oval's size also moves everything laid along
// it.
json color(float r, float g, float b) { return json::array({r, g, b}); }

// Puts 24 points on an ellipse, 15 degrees apart. Point 0 is (250, 80) and point 6 is (440, 200),
// so the lap first heads towards +x. The first point isn't repeated at the end, because the road
// is marked closed.
json ovalPoints() {
  json points = json::array();
  constexpr int count = 24;
  constexpr float cx = 250, cz = 200, rx = 190, rz = 120;
  for (int i = 0; i < count; ++i) {
    // Clockwise seen from above, starting on the bottom straight.
    float a = -2.0f * Mathf::PI * static_cast<float>(i) / count - Mathf::PI * 0.5f;
    points.push_back({{"x", cx - std::cos(a) * rx}, {"z", cz + std::sin(a) * rz}});
  }
  return points;
}

// These values drive the scenery: a tree density of 2 becomes a spacing of 100 / 2 = 50 units in
// buildProps, and the fog end of 900 gives the race camera a far plane of 1100.
json look() {
  return {
      {"night", false},
      {"sky", {{"top", color(0.3f, 0.5f, 0.85f)}, {"horizon", color(0.8f, 0.85f, 0.9f)}}},
      {"fog", {{"color", color(0.8f, 0.84f, 0.9f)}, {"start", 120}, {"end", 900}}},
      {"light",
       {{"sunDirection", json::array({0.4f, -0.8f, 0.3f})}, {"sunColor", color(1, 0.96f, 0.88f)},
        {"ambient", color(0.42f, 0.43f, 0.46f)}}},
      {"ground", color(0.35f, 0.5f, 0.3f)},
      {"groundPicture", "grass"},
      {"road", color(0.27f, 0.27f, 0.28f)},
      {"roadMarking", color(1, 1, 1)},
      {"kerb", {{"colors", json::array({color(0.85f, 0.1f, 0.1f), color(0.95f, 0.95f, 0.95f)})}, {"width", 0.8f}}},
      {"buildings",
       {{"density", 1.5f},
        {"minHeight", 10},
        {"maxHeight", 30},
        {"minWidth", 12},
        {"maxWidth", 24},
        {"setback", 8},
        {"palette", json::array({color(0.7f, 0.7f, 0.72f), color(0.6f, 0.55f, 0.5f)})},
        {"windowColor", color(0.6f, 0.7f, 0.8f)},
        {"litWindows", 0.2f},
        {"facades", json::array({"facadeConcrete"})}}},
      {"props", json::array({{{"kind", "tree"}, {"density", 2}, {"setback", 2}}})},
  };
}

json circuit() {
  // Six grid places run from s = -52 to -12 in steps of 8, alternating between offsets -3 and 3,
  // so the field stands staggered ahead of s = 0.
  json spawn = json::array();
  for (int i = 0; i < 6; ++i)
    spawn.push_back({{"s", -52 + 8 * i}, {"offset", i % 2 == 0 ? -3 : 3}, {"height", 0.5f}});
  // Six pick-ups from s = 150 to 950 go through the three names twice. The oval is roughly 980
  // units round, so the last still falls within one lap.
  json items = json::array();
  const char* names[] = {"BlueNitro", "RedNitro", "Dollar"};
  for (int i = 0; i < 6; ++i)
    items.push_back({{"name", names[i % 3]}, {"s", 150 + 160 * i}, {"offset", i % 2 == 0 ? -2.5f : 2.5f}, {"height", 1}});
  // The path's road 0 is an index into the roads list. Checkpoints are 16 wide on a 14 wide road,
  // so a car can't pass beside them on the tarmac, and worldEnd lies beyond the oval's far corner
  // at (440, 320).
  return {
      {"name", "practice"},
      {"roads", json::array({{{"name", "circuit"}, {"closed", true}, {"width", 14}, {"points", ovalPoints()}}})},
      {"barriers",
       {{"height", 1}, {"thickness", 0.6f}, {"offset", 0.8f}, {"style", "concrete"}, {"color", color(0.75f, 0.75f, 0.74f)}}},
      {"paths", json::array({{{"road", 0}, {"spacing", 25}, {"radius", 11}}})},
      {"spawnPointsList", spawn},
      {"destinationList", json::array({{{"s", 320}}, {{"s", 650}}, {{"s", 950}}})},
      {"checkpoints", json::array({{{"s", 250}, {"size", json::array({16, 6, 3})}},
                                   {{"s", 750}, {"size", json::array({16, 6, 3})}}})},
      {"items", items},
      {"cameraPath",
       {{"speed", 60}, {"radius", 3}, {"points", json::array({json::array({250, 120, 200}), json::array({120, 30, 60}),
                                                               json::array({200, 6, 70})})}}},
      {"worldEnd", json::array({500, 0, 400})},
      {"navMesh",
       {{"agentRadius", 2.5f}, {"agentHeight", 3}, {"agentMaxClimb", 0.6f}, {"agentMaxSlope", 25}, {"cellSize", 0.5f},
        {"cellHeight", 0.25f}}},
      {"look", look()},
  };
}

}  // namespace

MapData practiceCircuit() {
  DataResult<MapData> parsed = parseMapData(circuit().dump(), "built-in practice circuit");
  if (!parsed.ok()) {
    // Our own data: a failure here is a bug in this file.
    Debug::log("practice circuit: " + parsed.error());
    // The caller gets an empty map instead of an error, so code that uses the result has to cope
    // with having no roads.
    return MapData{};
  }
  return std::move(parsed).value();
}

}  // namespace WorldData
