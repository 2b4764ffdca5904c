/*
 * Builds a MapData from the JSON text of one circuit, or gives the reason the text was refused.
 * Loading runs from the file to its text, to a parsed document, to one pass that fills the map
 * section by section. The order of that pass matters: roads and their sampled centrelines come
 * first, because spots, boxes and laid paths are placed by distance along them, and paths come
 * before path changers, whose ids index them. The helpers report a fault by throwing, and
 * parseMapData turns the exception into a failed result.
 */
#include "content/data/map_loader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

#include "content/data/json_reader.h"
#include "content/data/map_look_reader.h"

namespace {

constexpr std::array<const char*, 3> ITEM_NAMES = {"BlueNitro", "RedNitro", "Dollar"};
constexpr float MIN_CONTROL_POINT_GAP = 0.5f;  // closer points make the spline kink
// Bounds that keep a typo from making a road (and everything sampled along it) enormous.
constexpr float WORLD_LIMIT = 20000;
// Compared with the straight distances between control points before sampling, and also the upper
// bound of a path's spacing.
constexpr float MAX_ROAD_LENGTH = 20000;
// Sane sizes for what stands on the roads; outside them a race cannot be won or never ends.
constexpr float MAX_SPOT_OFFSET = 60;   // sideways from the centreline
constexpr float MAX_SPOT_HEIGHT = 50;   // above the road surface
constexpr float MIN_BOX_SIDE = 0.5f, MAX_BOX_SIDE = 200;
constexpr float MIN_PATH_RADIUS = 0.5f, MAX_PATH_RADIUS = 100;
constexpr float MIN_WORLD_END = 10;     // the minimap divides by it
constexpr std::size_t MAX_LIST_LENGTH = 1000;

// A point of the world as a file gives it: [x, y, z], each within the world.
Vector3 readPosition(const JsonReader& r) {
  Vector3 p = r.vector3();
  if (std::fabs(p.x) > WORLD_LIMIT || std::fabs(p.y) > WORLD_LIMIT || std::fabs(p.z) > WORLD_LIMIT)
    r.fail("must lie within " + formatNumber(WORLD_LIMIT) + " of the origin");
  return p;
}

// A spot on a road as the file gives it: {"road": 0, "s": 120, "offset": -2, "height": 1}.
struct Spot {
  RoadSample sample;
  Vector3 position;
};

// Needs map.roads and map.centrelines filled, with at least one road. Without "road" the spot lies
// on the circuit. The sample is returned along with the position because callers take their
// heading from it.
Spot readSpot(const JsonReader& r, const MapData& map) {
  int road = r.has("road") ? r.field("road").integerIn(0, static_cast<int>(map.roads.size()) - 1) : 0;
  const Centreline& line = map.centrelines[static_cast<std::size_t>(road)];
  float s = r.field("s").number();
  // Only an open road has ends to run past. On a closed one sampleAt wraps s, so -50 on a 1000
  // unit circuit means 950.
  if (!line.closed && (s < 0 || s > line.length)) {
    r.field("s").fail("beyond the ends of road " + std::to_string(road) + " (length " + formatNumber(line.length) + ")");
  }
  RoadSample sample = sampleAt(line, s);
  return {sample, surfacePoint(sample, r.numberInOr("offset", -MAX_SPOT_OFFSET, MAX_SPOT_OFFSET, 0), r.numberInOr("height", -MAX_SPOT_HEIGHT, MAX_SPOT_HEIGHT, 0))};
}

// A trigger box standing on the road at a spot.
TriggerBoxData readBox(const JsonReader& r, const MapData& map) {
  Spot spot = readSpot(r, map);
  TriggerBoxData box;
  JsonReader sizeField = r.field("size");
  box.size = sizeField.vector3();
  auto sane = [](float side) { return side >= MIN_BOX_SIDE && side <= MAX_BOX_SIDE; };
  if (!(sane(box.size.x) && sane(box.size.y) && sane(box.size.z)))
    sizeField.fail("every side must be between " + formatNumber(MIN_BOX_SIDE) + " and " + formatNumber(MAX_BOX_SIDE));
  // The spot is on the surface but a box is stored by its centre, so it goes up by half its
  // height: a box 6 high is centred 3 above the spot. A "height" given for the spot lifts the
  // whole box further.
  box.position = spot.position + Vector3{0, box.size.y * 0.5f, 0};
  // The box turns only about world y; slope and bank do not tilt it.
  box.yawDegrees = headingYawDegrees(spot.sample);
  return box;
}

// The index is the road's place in the file and decides which rule applies: 0 must be closed,
// later ones open.
RoadData readRoad(const JsonReader& r, std::size_t index) {
  RoadData road;
  road.name = r.field("name").string();
  road.closed = r.field("closed").boolean();
  if (index == 0 && !road.closed) r.field("closed").fail("the circuit (road 0) must be closed");
  if (index > 0 && road.closed) r.field("closed").fail("a side road must be open");
  road.width = r.field("width").numberIn(4, 40);
  road.forOpponents = r.booleanOr("opponents", true);

  JsonReader points = r.field("points");
  for (std::size_t i = 0; i < points.size(); ++i) {
    JsonReader p = points.at(i);
    ControlPoint c;
    c.x = p.field("x").numberIn(-WORLD_LIMIT, WORLD_LIMIT);
    c.z = p.field("z").numberIn(-WORLD_LIMIT, WORLD_LIMIT);
    c.y = p.has("y") ? p.field("y").numberIn(-WORLD_LIMIT, WORLD_LIMIT) : 0;
    c.bankDegrees = p.has("bank") ? p.field("bank").numberIn(-30, 30) : 0;
    // Each point is compared only with the one before it, and a gap of exactly
    // MIN_CONTROL_POINT_GAP passes. The pair of last and first point is checked after the loop.
    if (!road.points.empty()) {
      const ControlPoint& last = road.points.back();
      if (Vector3::distance({last.x, last.y, last.z}, {c.x, c.y, c.z}) < MIN_CONTROL_POINT_GAP) {
        p.fail("closer than " + formatNumber(MIN_CONTROL_POINT_GAP) + " to the point before");
      }
    }
    road.points.push_back(c);
  }
  // The same minimum as in sampleCentreline, which returns an empty line below it; spots and paths
  // need a line with samples.
  std::size_t minPoints = road.closed ? 3 : 2;
  if (road.points.size() < minPoints) points.fail("a " + std::string(road.closed ? "closed" : "open") + " road needs at least " + std::to_string(minPoints) + " points");
  // The spline adds the stretch from the last point back to the first itself, so a repeated first
  // point would leave that stretch with almost no length.
  if (road.closed) {
    const ControlPoint& a = road.points.front();
    const ControlPoint& b = road.points.back();
    if (Vector3::distance({a.x, a.y, a.z}, {b.x, b.y, b.z}) < MIN_CONTROL_POINT_GAP) {
      points.fail("a closed road must not repeat its first point at the end");
    }
  }
  return road;
}

// Runs after the road is sampled, because spans are bounded by the length of the curve, not of the
// straight lines between points.
void readBridges(const JsonReader& r, RoadData& road, const Centreline& line) {
  if (!r.has("bridges")) return;
  JsonReader bridges = r.field("bridges");
  for (std::size_t i = 0; i < bridges.size(); ++i) {
    JsonReader b = bridges.at(i);
    SpanData span{b.field("from").numberIn(0, line.length), b.field("to").numberIn(0, line.length)};
    // A span therefore cannot run over s = 0. On a 1000 unit circuit a bridge from 950 to 20 has
    // to be given as two spans, 950 to 1000 and 0 to 20.
    if (span.toS <= span.fromS) b.field("to").fail("must be beyond from");
    road.bridges.push_back(span);
  }
}

// A path comes in one of two forms. If "waypoints" is present it wins: road, spacing and height
// are not read, and path.road stays -1.
PathData readPath(const JsonReader& r, const MapData& map) {
  PathData path;
  path.defaultRadius = r.field("radius").numberIn(MIN_PATH_RADIUS, MAX_PATH_RADIUS);
  if (r.has("waypoints")) {
    JsonReader list = r.field("waypoints");
    for (std::size_t i = 0; i < list.size(); ++i) {
      JsonReader w = list.at(i);
      WaypointData waypoint;
      waypoint.waypointPos = readPosition(w.field("pos"));
      if (w.has("radius")) {
        waypoint.useDefault = false;
        waypoint.radius = w.field("radius").numberIn(MIN_PATH_RADIUS, MAX_PATH_RADIUS);
      }
      path.waypointList.push_back(waypoint);
    }
    if (path.waypointList.size() < 2) list.fail("a path needs at least two waypoints");
    return path;
  }
  // Laid along a road at an even spacing; on the circuit waypoint 0 sits at s = 0, the line.
  path.road = r.field("road").integerIn(0, static_cast<int>(map.roads.size()) - 1);
  float spacing = r.field("spacing").numberIn(1, MAX_ROAD_LENGTH);
  float height = r.numberInOr("height", -MAX_SPOT_HEIGHT, MAX_SPOT_HEIGHT, 1.0f);
  const Centreline& line = map.centrelines[static_cast<std::size_t>(path.road)];
  // The spacing is rounded so that a whole number of equal steps fills the road. Length 1000 at
  // spacing 30 gives 33 segments of about 30.3, hence 33 waypoints on a closed road and 34 on an
  // open one.
  long segments = std::lround(line.length / spacing);
  // On a closed road a waypoint at the full length would fall on waypoint 0, so it is left out; an
  // open road gets one at both ends.
  long count = line.closed ? segments : segments + 1;
  // Must come before the division below: a spacing of more than twice the length rounds to 0
  // segments, as 100 / 250 does.
  if (segments < 1 || count < 2) r.field("spacing").fail("leaves fewer than two waypoints on road " + std::to_string(path.road));
  float step = line.length / static_cast<float>(segments);
  for (long k = 0; k < count; ++k) {
    WaypointData waypoint;
    // The last product on an open road can come out slightly above the length through float
    // rounding, so it is capped.
    waypoint.waypointPos = surfacePoint(sampleAt(line, std::min(step * static_cast<float>(k), line.length)), 0, height);
    path.waypointList.push_back(waypoint);
  }
  return path;
}

PathChangerData readPathChanger(const JsonReader& r, const MapData& map) {
  TriggerBoxData box = readBox(r, map);
  PathChangerData changer;
  changer.position = box.position;
  changer.size = box.size;
  changer.yawDegrees = box.yawDegrees;
  // The ids are indices into pathList, so the paths must be read already. Path 0 is the main path,
  // which is why subPathID starts at 1.
  int lastPath = static_cast<int>(map.pathList.size()) - 1;
  if (lastPath < 1) r.fail("a path changer needs a side path, and the map has none");
  changer.subPathID = r.field("subPathID").integerIn(1, lastPath);
  // Both waypoint ids refer to the main path, not to the side path, and neither has to be the
  // larger.
  int lastMainWaypoint = static_cast<int>(map.pathList[0].waypointList.size()) - 1;
  changer.inWaypointID = r.field("inWaypointID").integerIn(0, lastMainWaypoint);
  changer.outWaypointID = r.field("outWaypointID").integerIn(0, lastMainWaypoint);
  return changer;
}

// The callback appends each element to the map itself. The upper limit is checked before any
// element is read, the minimum afterwards, so a faulty element is reported ahead of a short list.
// The what text appears only in the minimum's message, so lists with a minimum of 0 pass "".
template <class Read>
void readList(const JsonReader& r, std::string_view key, std::size_t minCount, std::string_view what, Read read) {
  JsonReader list = r.field(key);
  // Thousands of race objects take seconds to build and no circuit needs them.
  if (list.size() > MAX_LIST_LENGTH) list.fail("holds " + std::to_string(list.size()) + ", more than " + std::to_string(MAX_LIST_LENGTH));
  for (std::size_t i = 0; i < list.size(); ++i) read(list.at(i));
  if (list.size() < minCount) list.fail("needs at least " + std::to_string(minCount) + " " + std::string(what));
}

// All six fields are required: a missing one fails the map instead of leaving the struct's 0.
NavMeshData readNavMesh(const JsonReader& r) {
  NavMeshData n;
  // Cells much finer than the shipped 0.5 make the build take seconds for nothing a car sees.
  n.agentRadius = r.field("agentRadius").numberIn(0.5f, 10);
  n.agentHeight = r.field("agentHeight").numberIn(0.5f, 10);
  n.agentMaxClimb = r.field("agentMaxClimb").numberIn(0.05f, 5);
  n.agentMaxSlopeDegrees = r.field("agentMaxSlope").numberIn(1, 89);
  n.cellSize = r.field("cellSize").numberIn(0.25f, 4);
  n.cellHeight = r.field("cellHeight").numberIn(0.05f, 2);
  return n;
}

MapData readMap(const JsonReader& root) {
  MapData map;
  map.name = root.field("name").string();

  JsonReader roads = root.field("roads");
  for (std::size_t i = 0; i < roads.size(); ++i) {
    map.roads.push_back(readRoad(roads.at(i), i));
    // A cheap length test before any sampling: points at 0, 300 and 700 on a line add up to 700.
    // The limit is well under MAX_CENTRELINE_LENGTH, beyond which sampleCentreline returns an
    // empty line.
    float roughLength = 0;
    const auto& points = map.roads.back().points;
    for (std::size_t k = 1; k < points.size(); ++k) {
      roughLength += Vector3::distance({points[k - 1].x, points[k - 1].y, points[k - 1].z}, {points[k].x, points[k].y, points[k].z});
    }
    if (roughLength > MAX_ROAD_LENGTH) roads.at(i).field("points").fail("the road is longer than " + formatNumber(MAX_ROAD_LENGTH) + " units");
    // Pushed right after its road, which keeps both vectors on the same index.
    map.centrelines.push_back(sampleCentreline(points, map.roads.back().closed));
    readBridges(roads.at(i), map.roads.back(), map.centrelines.back());
  }
  // Has to stand before the first spot or path is read, as those index the roads and use the road
  // count minus 1 as their upper bound.
  if (map.roads.empty()) roads.fail("needs at least the circuit");

  JsonReader barriers = root.field("barriers");
  map.barriers.height = barriers.field("height").numberIn(0.3f, 5);
  map.barriers.thickness = barriers.field("thickness").numberIn(0.1f, 3);
  map.barriers.offset = barriers.field("offset").numberIn(0, 20);
  map.barriers.style = barriers.field("style").string();
  map.barriers.color = barriers.field("color").color();

  readList(root, "paths", 1, "path (the main path)", [&](const JsonReader& p) { map.pathList.push_back(readPath(p, map)); });
  if (root.has("pathChangers")) {
    readList(root, "pathChangers", 0, "", [&](const JsonReader& p) { map.pathChangers.push_back(readPathChanger(p, map)); });
  }
  // File order is kept, so the file lists the grid from the back to the front.
  readList(root, "spawnPointsList", 6, "grid positions", [&](const JsonReader& p) {
    Spot spot = readSpot(p, map);
    map.spawnPointsList.push_back({spot.position, headingYawDegrees(spot.sample)});
  });
  readList(root, "destinationList", 3, "destination points",
           [&](const JsonReader& p) { map.destinationList.push_back(readSpot(p, map).position); });
  readList(root, "checkpoints", 1, "checkpoint", [&](const JsonReader& p) { map.checkPointList.push_back(readBox(p, map)); });
  // The list may be empty but the key must exist, unlike "pathChangers", which may be left out.
  readList(root, "items", 0, "", [&](const JsonReader& p) {
    std::string name = p.field("name").string();
    // The match is exact, including case: "bluenitro" is refused.
    if (std::find(ITEM_NAMES.begin(), ITEM_NAMES.end(), name) == ITEM_NAMES.end()) {
      p.field("name").fail("\"" + name + "\" is not an item (BlueNitro, RedNitro or Dollar)");
    }
    Spot spot = readSpot(p, map);
    map.items.push_back({name, spot.position, headingYawDegrees(spot.sample)});
  });

  JsonReader camera = root.field("cameraPath");
  map.cameraPath.speed = camera.field("speed").numberIn(5, 500);
  map.cameraPath.defaultRadius = camera.field("radius").numberIn(MIN_PATH_RADIUS, MAX_PATH_RADIUS);
  // Camera points are free world positions, not spots along a road.
  readList(camera, "points", 2, "points", [&](const JsonReader& p) { map.cameraPath.points.push_back(readPosition(p)); });

  JsonReader worldEnd = root.field("worldEnd");
  map.worldEnd = readPosition(worldEnd);
  if (!(map.worldEnd.x >= MIN_WORLD_END && map.worldEnd.z >= MIN_WORLD_END))
    worldEnd.fail("x and z must be at least " + formatNumber(MIN_WORLD_END) + " (the minimap divides by them)");

  map.navMesh = readNavMesh(root.field("navMesh"));
  map.look = readMapLook(root.field("look"));
  return map;
}

}  // namespace

// A bare file name without a folder, for example "tokyo.json" for the city "tokyo".
std::string mapFileName(int mapNumber) { return GameData::cityName(mapNumber) + ".json"; }

DataResult<MapData> parseMapData(std::string_view jsonText, const std::string& sourceName) {
  try {
    nlohmann::json document = nlohmann::json::parse(jsonText);
    // The readers point into document, which stays alive until readMap has returned.
    MapData map = readMap(JsonReader(document, ""));
    map.sourceFile = sourceName;
    return DataResult<MapData>::success(std::move(map));
  } catch (const DataError& e) {
    // The message already starts with the field's path, so only the source goes in front, as in
    // "tokyo.json: roads[0].width: must be between 4 and 40, is 2". DataError is also a
    // std::exception, so its handler must come before the general one.
    return DataResult<MapData>::failure(sourceName + ": " + e.what());
  } catch (const nlohmann::json::exception& e) {
    return DataResult<MapData>::failure(sourceName + ": malformed JSON: " + e.what());
  } catch (const std::exception& e) {
    return DataResult<MapData>::failure(sourceName + ": " + e.what());
  }
}

DataResult<MapData> loadMapData(const std::string& path) {
  // Binary mode hands the parser the bytes as stored, without newline translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) return DataResult<MapData>::failure(path + ": cannot open the file");
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file gets past this check and is then refused by the parser as malformed JSON.
  if (in.bad()) return DataResult<MapData>::failure(path + ": cannot read the file");
  return parseMapData(text.str(), path);
}
