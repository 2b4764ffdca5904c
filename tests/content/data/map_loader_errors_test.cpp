// A broken map file is refused with a message naming the file and the field, and no input,
// however mangled, crashes the loader.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "map_test_support.h"

namespace {

using nlohmann::json;

// One way to spoil a real map file. The name becomes part of the test's name, so it has to be
// unique in the table and made of letters and digits. The edit works in place on the parsed
// document of the numbered map. The expected text is compared from its first character but need
// not be complete, so a row may stop before the part of a message that carries measured values, as
// "closer than" does.
struct BrokenMap {
  const char* name;
  int map;
  std::function<void(json&)> breakIt;
  const char* expected;  // what follows "<file>: "
};

// Rows lean on what the real files hold. Erasing one grid position leaves five because Tokyo lists
// exactly six, and "between 0 and 0" holds while Tokyo has one road; rows about side roads and
// path changers start from map 1. Near-identical rows aim at different checks: a spacing of 15000
// is inside 1 to 20000 and fails against the lap, while 0.001 fails the range itself. Likewise x =
// 19000 and -19000 are each legal coordinates, but the road between them is at least 38000 long.
const BrokenMap BROKEN[] = {
    {"MissingGrid", 0, [](json& j) { j.erase("spawnPointsList"); }, "spawnPointsList: missing"},
    {"MissingRoadWidth", 0, [](json& j) { j["roads"][0].erase("width"); }, "roads[0].width: missing"},
    {"OneWaypointPath", 0, [](json& j) { j["paths"][0] = {{"radius", 10}, {"waypoints", {{{"pos", {1, 0, 1}}}}}}; },
     "paths[0].waypoints: a path needs at least two waypoints"},
    {"SpacingLongerThanTheLap", 0, [](json& j) { j["paths"][0]["spacing"] = 15000; }, "paths[0].spacing: leaves fewer than two waypoints on road 0"},
    {"SpacingTooFine", 0, [](json& j) { j["paths"][0]["spacing"] = 0.001; }, "paths[0].spacing: must be between 1 and 20000"},
    {"CoordinateOutsideTheWorld", 0, [](json& j) { j["roads"][0]["points"][7]["x"] = 1e20; }, "roads[0].points[7].x: number out of range"},
    {"RoadLongerThanAnyCircuit", 0, [](json& j) { j["roads"][0]["points"][7]["x"] = 19000; j["roads"][0]["points"][9]["x"] = -19000; },
     "roads[0].points: the road is longer than 20000 units"},
    {"NoPaths", 0, [](json& j) { j["paths"] = json::array(); }, "paths: needs at least 1 path"},
    {"WidthNotANumber", 0, [](json& j) { j["roads"][0]["width"] = "wide"; }, "roads[0].width: expected a number"},
    {"FiveGridPositions", 0, [](json& j) { j["spawnPointsList"].erase(0); }, "spawnPointsList: needs at least 6 grid positions"},
    {"TwoDestinations", 0, [](json& j) { j["destinationList"].erase(0); }, "destinationList: needs at least 3 destination points"},
    {"NoCheckpoints", 0, [](json& j) { j["checkpoints"] = json::array(); }, "checkpoints: needs at least 1 checkpoint"},
    {"UnknownItem", 0, [](json& j) { j["items"][2]["name"] = "GreenNitro"; }, "items[2].name: \"GreenNitro\" is not an item"},
    {"ItemWithoutDistance", 0, [](json& j) { j["items"][4].erase("s"); }, "items[4].s: missing"},
    {"CircuitOpen", 0, [](json& j) { j["roads"][0]["closed"] = false; }, "roads[0].closed: the circuit (road 0) must be closed"},
    {"RepeatedControlPoint", 0, [](json& j) { j["roads"][0]["points"][4] = j["roads"][0]["points"][3]; }, "roads[0].points[4]: closer than"},
    {"ClosedRoadRepeatsItsStart", 0, [](json& j) { j["roads"][0]["points"].push_back(j["roads"][0]["points"][0]); },
     "roads[0].points: a closed road must not repeat its first point"},
    {"FlatWorldEnd", 0, [](json& j) { j["worldEnd"] = {0, 0, 0}; }, "worldEnd: x and z must be at least 10"},
    {"WorldEndTwoNumbers", 0, [](json& j) { j["worldEnd"] = {100, 100}; }, "worldEnd: expected [x, y, z]"},
    {"ColourOutOfRange", 0, [](json& j) { j["look"]["sky"]["top"] = {2, 0, 0}; }, "look.sky.top[0]: must be between"},
    {"UnknownRoof", 0, [](json& j) { j["look"]["buildings"]["roof"] = "dome"; },
     "look.buildings.roof: \"dome\" is not one of flat, mansard, eaves"},
    {"UnknownBuildingFeature", 0, [](json& j) { j["look"]["buildings"]["features"] = {"neon", "gargoyles"}; },
     "look.buildings.features[1]: \"gargoyles\" is not one of"},
    {"NoFacadePictures", 0, [](json& j) { j["look"]["buildings"]["facades"] = json::array(); },
     "look.buildings.facades: needs at least one"},
    {"UnknownFacade", 0, [](json& j) { j["look"]["buildings"]["facades"][1] = "facadeMarble"; },
     "look.buildings.facades[1]: \"facadeMarble\" is not a façade picture"},
    {"TooManyRows", 0, [](json& j) { j["look"]["buildings"]["rows"] = 9; }, "look.buildings.rows: must be between 1 and 4"},
    {"UnknownLandmark", 0, [](json& j) { j["look"]["landmarks"][0]["kind"] = "tower"; }, "look.landmarks[0].kind: \"tower\" is not one of"},
    {"UnknownProp", 0, [](json& j) { j["look"]["props"][0]["kind"] = "fountain"; }, "look.props[0].kind: \"fountain\" is not one of"},
    {"UnknownGroundPicture", 0, [](json& j) { j["look"]["groundPicture"] = "lava"; }, "look.groundPicture: \"lava\" is not one of"},
    {"FogEndsBeforeItStarts", 0, [](json& j) { j["look"]["fog"]["end"] = 10; }, "look.fog.end: must be beyond start"},
    {"NegativeCameraSpeed", 0, [](json& j) { j["cameraPath"]["speed"] = -5; }, "cameraPath.speed: must be between 5 and 500"},
    {"RoadIndexOutOfRange", 0, [](json& j) { j["checkpoints"][0]["road"] = 7; }, "checkpoints[0].road: must be between 0 and 0"},
    {"SideRoadClosed", 1, [](json& j) { j["roads"][1]["closed"] = true; }, "roads[1].closed: a side road must be open"},
    {"SpotPastTheSideRoadEnd", 1, [](json& j) { j["pathChangers"][0]["s"] = 5000; }, "pathChangers[0].s: beyond the ends of road 1"},
    {"ChangerWaypointOutOfRange", 1, [](json& j) { j["pathChangers"][0]["inWaypointID"] = 9999; }, "pathChangers[0].inWaypointID: must be between 0 and"},
    {"ChangerWithoutSidePath", 1, [](json& j) { j["paths"].erase(1); }, "pathChangers[0]: a path changer needs a side path"},
    {"ChangerIdNotWhole", 1, [](json& j) { j["pathChangers"][1]["subPathID"] = 1.5; }, "pathChangers[1].subPathID: expected a whole number"},
    // Absurd numbers that used to load and leave a race that never ends or takes seconds to build.
    {"HairThinPath", 0, [](json& j) { j["paths"][0]["radius"] = 1e-30; }, "paths[0].radius: must be between 0.5 and 100"},
    {"EnormousBarrier", 0, [](json& j) { j["barriers"]["thickness"] = 1e30; }, "barriers.thickness: number out of range"},
    {"ThickBarrier", 0, [](json& j) { j["barriers"]["thickness"] = 50; }, "barriers.thickness: must be between 0.1 and 3"},
    {"NavMeshCellsTooFine", 0, [](json& j) { j["navMesh"]["cellSize"] = 0.005; }, "navMesh.cellSize: must be between 0.25 and 4"},
    {"TenThousandItems", 0, [](json& j) { j["items"] = json::array(); for (int i = 0; i < 10000; ++i) j["items"].push_back({{"name", "Dollar"}, {"s", i % 100}}); },
     "items: holds 10000, more than 1000"},
    {"ItemFarOffTheRoad", 0, [](json& j) { j["items"][0]["offset"] = 1e5; }, "items[0].offset: must be between -60 and 60"},
    {"CheckpointWithoutDepth", 0, [](json& j) { j["checkpoints"][0]["size"] = {10, 4, 1e-30}; }, "checkpoints[0].size: every side must be between 0.5 and 200"},
    {"WaypointOutsideTheWorld", 0, [](json& j) { j["paths"][0] = {{"radius", 10}, {"waypoints", {{{"pos", {1, 0, 1}}}, {{"pos", {5e5, 0, 1}}}}}}; },
     "paths[0].waypoints[1].pos: must lie within 20000 of the origin"},
    {"CityOfTowers", 0, [](json& j) { j["look"]["buildings"]["density"] = 90; }, "look.buildings.density: must be between 0 and 20"},
    {"TopLevelNotAnObject", 0, [](json& j) { j = json::array({1, 2}); }, "(top level): expected an object"},
};

class BrokenMapFile : public ::testing::TestWithParam<BrokenMap> {};

// The damage is done to the parsed document and then written out again, so the file stays
// well-formed JSON and the refusal has to come from a field check, not from the parser. Going
// through a real file also tests that the message carries the path given to loadMapData.
TEST_P(BrokenMapFile, IsRefusedNamingFileAndField) {
  const BrokenMap& broken = GetParam();
  // Each row parses its own fresh copy, so one row's damage can't leak into another. readText
  // gives an empty string when the file can't be opened, and json::parse throws on that, which
  // fails the test here.
  json document = json::parse(readText(mapPath(broken.map)));
  broken.breakIt(document);
  // Has to outlive the load below, because its destructor deletes the folder.
  ScratchDir dir;
  std::string file = dir.write("broken.json", document.dump(1));
  auto result = loadMapData(file);
  // Stops here if the load succeeded, since there is then no message to compare.
  ASSERT_FALSE(result.ok());
  // rfind with position 0 can match at index 0 and nowhere else, so this is a "starts with" test.
  // For MissingGrid the message has to begin with the scratch path, then ": spawnPointsList:
  // missing". The same words further along in the message would give npos and fail.
  EXPECT_EQ(result.error().rfind(file + ": " + broken.expected, 0), 0u) << result.error();
}

// Without this function the cases would be numbered, and a failure would not say which row it came
// from.
INSTANTIATE_TEST_SUITE_P(Fields, BrokenMapFile, ::testing::ValuesIn(BROKEN),
                         [](const ::testing::TestParamInfo<BrokenMap>& info) { return std::string(info.param.name); });

// Three kinds of bad text: a real file cut in half, which leaves its outermost object unclosed, an
// empty file, and a bare word where a value belongs. None names a field, because parsing ends
// before there are fields to look at.
TEST(MapLoader, MalformedJsonIsRefusedAsSuch) {
  ScratchDir dir;
  std::string text = readText(mapPath(0));
  for (const std::string& bad : {text.substr(0, text.size() / 2), std::string(""), std::string("{\"name\": tokyo}")}) {
    // Each round overwrites the same file, as opening it for writing drops the previous contents.
    std::string file = dir.write("bad.json", bad);
    auto result = loadMapData(file);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().rfind(file + ": malformed JSON", 0), 0u) << result.error();
  }
}

TEST(MapLoader, MissingFileIsRefused) {
  auto result = loadMapData("/nonexistent/circuitsix/tokyo.json");
  ASSERT_FALSE(result.ok());
  // Compared whole, unlike the prefix tests above: a file that can't be opened has no field or
  // parser detail to add.
  EXPECT_EQ(result.error(), "/nonexistent/circuitsix/tokyo.json: cannot open the file");
}

// Erases optional fields from a real map and parses the text directly; the second argument of
// parseMapData is the name used in messages, so no scratch file is needed.
TEST(MapLoader, OptionalFieldsTakeTheirDefaults) {
  json document = json::parse(readText(mapPath(0)));
  document.erase("pathChangers");
  // Tokyo's own file turns neon on, so reading false below shows that the default was applied and
  // not a value left over from the file.
  document["look"].erase("neon");
  document["look"].erase("rivers");
  document["roads"][0]["points"][0].erase("y");
  auto result = parseMapData(document.dump(), "tokyo.json");
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_TRUE(result.value().pathChangers.empty());
  EXPECT_FALSE(result.value().look.neon.enabled);
  EXPECT_EQ(result.value().roads[0].points[0].y, 0);
  EXPECT_TRUE(result.value().roads[0].forOpponents);
}

// Covers paths that give a spacing and leave the loader to place the waypoints along the road.
TEST(MapLoader, GeneratedMainPathStartsOnTheLineAndSpansTheLap) {
  MapData map = loadCity(0);
  ASSERT_FALSE(map.pathList.empty());
  const PathData& main = map.pathList[0];
  // A generated path remembers the road it was made from; one with explicit waypoints gets -1, as
  // the next test shows.
  EXPECT_EQ(main.road, 0);
  Vector3 line = surfacePoint(sampleAt(map.circuitLine(), 0), 0, 1);
  EXPECT_LT(Vector3::distance(main.waypointList[0].waypointPos, line), 1e-3);
  // Spacing as the file asks, every waypoint using the path's radius.
  const float asked = json::parse(readText(mapPath(0)))["paths"][0]["spacing"];
  // The path is a closed loop, so n waypoints have n gaps between them, the last leading back to
  // the first. A lap of 3000 with 300 waypoints has a spacing of 3000 / 300 = 10; dividing by n -
  // 1 would be wrong. The tolerance of 0.5 is there because a whole number of waypoints seldom
  // fits the lap at exactly the spacing asked for.
  float spacing = map.circuitLine().length / static_cast<float>(main.waypointList.size());
  EXPECT_NEAR(spacing, asked, 0.5);
  for (const WaypointData& w : main.waypointList) EXPECT_TRUE(w.useDefault);
}

TEST(MapLoader, ExplicitWaypointsKeepTheirOwnRadius) {
  json document = json::parse(readText(mapPath(0)));
  // Appended after the paths already in the file, so the main path stays at index 0 and back()
  // below finds this one. The first waypoint has no radius and the second sets 9, against 5 for
  // the path.
  document["paths"].push_back({{"radius", 5}, {"waypoints", {{{"pos", {1, 2, 3}}}, {{"pos", {4, 5, 6}}, {"radius", 9}}}}});
  auto result = parseMapData(document.dump(), "tokyo.json");
  ASSERT_TRUE(result.ok()) << result.error();
  const PathData& extra = result.value().pathList.back();
  // Waypoints given as positions are tied to no road.
  EXPECT_EQ(extra.road, -1);
  ASSERT_EQ(extra.waypointList.size(), 2u);
  // A waypoint without a radius is flagged to use the path's; the one that names its own has the
  // flag cleared and keeps 9.
  EXPECT_TRUE(extra.waypointList[0].useDefault);
  EXPECT_FALSE(extra.waypointList[1].useDefault);
  EXPECT_EQ(extra.waypointList[1].radius, 9);
  EXPECT_EQ(extra.waypointList[1].waypointPos, (Vector3{4, 5, 6}));
}

// Cut and corrupt a real file in many places: the loader must answer every time, with the
// data or with a message for that file, and never crash or read out of bounds.
TEST(MapLoader, MangledFilesNeverCrashTheLoader) {
  // Map 1 has a side road and path changers, so cuts can also land in those sections.
  const std::string text = readText(mapPath(1));
  ASSERT_FALSE(text.empty());
  // The numbers strain different limits: -1e39 fits a double but not a float, 1e400 fits neither,
  // and the twenty nines exceed 64 bits. The brackets open eight arrays that are not closed, and
  // the empty string simply deletes characters.
  const std::string junk[] = {"", "0", "-1e39", "1e400", "null", "[]", "{}", "\"x\"", "true", "[[[[[[[[", "-0", "99999999999999999999"};
  int variants = 0;
  // The + 1 keeps the step above zero even for a tiny file. It also makes at most 97 cuts: 9700
  // characters give a step of 101 and 97 cuts, which with 12 pieces of junk is 1164 variants.
  for (std::size_t cut = 0; cut < text.size(); cut += text.size() / 97 + 1) {
    for (const std::string& j : junk) {
      // Seven characters are replaced by the junk. The min matters near the end, since substr
      // throws when it starts past the end: with 100 characters and a cut at 98, 105 becomes 100
      // and the tail is empty.
      std::string mangled = text.substr(0, cut) + j + text.substr(std::min(text.size(), cut + 7));
      auto result = parseMapData(mangled, "mangled.json");
      // Success is allowed too, because some replacements still leave a valid map.
      if (!result.ok()) {
        EXPECT_EQ(result.error().rfind("mangled.json: ", 0), 0u) << result.error();
      }
      ++variants;
    }
  }
  // Guards the test itself: if the loops were changed to cover little, it would otherwise pass
  // almost unnoticed.
  EXPECT_GT(variants, 1000);
}

}  // namespace
