/*
 * Builds a MapLook from the "look" object, checking values against fixed ranges or lists of names
 * while reading. readMapLook walks the sections in turn and hands buildings, neon, names and
 * colour lists to the helpers above it. Sections asked for through has() may be left out, and then
 * the defaults in MapLook stay. Failures are raised on the reader of the field at fault, and the
 * code counts on fail() not returning: nothing after such a call handles the bad value.
 */
#include "content/data/map_look_reader.h"

#include "content/art/art_library.h"

namespace {
// Sane sizes for the scenery: far past them a city takes seconds to build, or hides the road.
constexpr float MAX_DENSITY = 20;  // the shipped cities use up to 7
// Also caps the optional height of a landmark.
constexpr float MAX_BUILDING_HEIGHT = 500;
constexpr float MAX_BUILDING_WIDTH = 200;


// The comparison is exact, case included. A roof of "dome" fails with the message "dome" is not
// one of flat, mansard, eaves. No return follows fail(), so fail() must never hand control back
// here.
std::string oneOf(const JsonReader& r, std::initializer_list<const char*> names) {
  std::string value = r.string();
  std::string known;
  for (const char* n : names) {
    if (value == n) return value;
    known += (known.empty() ? "" : ", ") + std::string(n);
  }
  r.fail("\"" + value + "\" is not one of " + known);
}

// Colours are converted before they are counted, so a malformed entry is reported ahead of a short
// list. A minCount of 0 accepts an empty list.
std::vector<Color> readColors(const JsonReader& list, std::size_t minCount) {
  std::vector<Color> colors;
  for (std::size_t i = 0; i < list.size(); ++i) colors.push_back(list.at(i).color());
  if (colors.size() < minCount) list.fail("needs at least " + std::to_string(minCount) + " colours");
  return colors;
}

BuildingsData readBuildings(const JsonReader& r, bool night) {
  BuildingsData b;
  b.density = r.field("density").numberIn(0, MAX_DENSITY);
  b.minHeight = r.field("minHeight").numberIn(1, MAX_BUILDING_HEIGHT);
  b.maxHeight = r.field("maxHeight").numberIn(1, MAX_BUILDING_HEIGHT);
  // Equal bounds pass, which gives every building the same height. Widths follow the same rule.
  if (b.maxHeight < b.minHeight) r.field("maxHeight").fail("must not be below minHeight");
  b.minWidth = r.field("minWidth").numberIn(1, MAX_BUILDING_WIDTH);
  b.maxWidth = r.field("maxWidth").numberIn(1, MAX_BUILDING_WIDTH);
  if (b.maxWidth < b.minWidth) r.field("maxWidth").fail("must not be below minWidth");
  b.setback = r.field("setback").numberIn(0, 1000);
  b.palette = readColors(r.field("palette"), 1);
  b.windowColor = r.field("windowColor").color();
  b.litWindows = r.field("litWindows").numberIn(0, 1);
  // The default goes in as the fallback, so a missing field keeps it. integerOr takes no range,
  // hence the separate check.
  b.rows = r.integerOr("rows", b.rows);
  if (b.rows < 1 || b.rows > 4) r.field("rows").fail("must be between 1 and 4");
  b.tallShare = r.numberInOr("tallShare", 0.01f, 10, b.tallShare);
  if (r.has("roof")) b.roof = oneOf(r.field("roof"), {"flat", "mansard", "eaves"});
  if (r.has("features")) {
    // Flags are only ever switched on, so the order of the names and repeats make no difference.
    // oneOf has already refused other names, which lets the last branch stand for "plain" without
    // a test.
    JsonReader list = r.field("features");
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::string f = oneOf(list.at(i), {"neon", "balconies", "setbacks", "plain"});
      (f == "neon" ? b.neon : f == "balconies" ? b.balconies : f == "setbacks" ? b.setbacks : b.plain) = true;
    }
  }
  // Must come after the features: an empty list is accepted only when they have set plain.
  JsonReader facades = r.field("facades");
  for (std::size_t i = 0; i < facades.size(); ++i) {
    // Pictures come in a day and a night kind; the map's time picks one.
    std::string name = facades.at(i).string();
    // A façade "brick" on a night map is looked up as "brickNight", but stored as plain "brick".
    // Whoever draws it has to add the suffix again.
    if (!art::findTexture(name + (night ? "Night" : "Day"))) facades.at(i).fail("\"" + name + "\" is not a façade picture");
    b.facades.push_back(std::move(name));
  }
  if (b.facades.empty() && !b.plain) facades.fail("needs at least one façade picture");
  return b;
}

NeonData readNeon(const JsonReader& r) {
  NeonData n;
  n.enabled = r.field("enabled").boolean();
  // Switched-off neon still goes through this field, but its list may be empty.
  n.colors = readColors(r.field("colors"), n.enabled ? 1 : 0);
  n.density = r.field("density").numberIn(0, MAX_DENSITY);
  return n;
}

}  // namespace

MapLook readMapLook(const JsonReader& r) {
  MapLook look;
  // Read before the buildings, whose façade pictures are looked up by day or night.
  look.night = r.field("night").boolean();

  JsonReader sky = r.field("sky");
  look.sky.top = sky.field("top").color();
  look.sky.horizon = sky.field("horizon").color();
  if (sky.has("clouds")) {
    JsonReader clouds = sky.field("clouds");
    look.sky.cloudCover = clouds.field("cover").numberIn(0, 1);
    look.sky.cloudColor = clouds.field("color").color();
  }
  if (sky.has("skyline")) {
    JsonReader skyline = sky.field("skyline");
    look.sky.skyline = skyline.field("picture").string();
    // Looked up under the name as written, with no day or night suffix, unlike the façades.
    if (!art::findTexture(look.sky.skyline)) skyline.field("picture").fail("\"" + look.sky.skyline + "\" is not a picture");
    look.sky.skylineDegrees = skyline.field("degrees").numberIn(1, 45);
    look.sky.skylineHaze = skyline.field("haze").numberIn(0, 1);
  }
  if (sky.has("sun")) {
    JsonReader sun = sky.field("sun");
    look.sky.sunDiscDegrees = sun.field("radius").numberIn(0, 10);
    look.sky.sunDiscColor = sun.field("color").color();
  }

  JsonReader fog = r.field("fog");
  look.fog.color = fog.field("color").color();
  look.fog.start = fog.field("start").numberIn(0, 100000);
  look.fog.end = fog.field("end").numberIn(0, 100000);
  // Strictly beyond, so end - start is above zero: 50 and 50 is refused, 50 and 51 passes.
  if (look.fog.end <= look.fog.start) fog.field("end").fail("must be beyond start");

  JsonReader light = r.field("light");
  look.light.sunDirection = light.field("sunDirection").vector3().normalized();
  // Tested after normalizing, so this relies on a zero vector staying zero there instead of
  // turning into NaN.
  if (look.light.sunDirection == Vector3::zero()) light.field("sunDirection").fail("must not be zero");
  look.light.sunColor = light.field("sunColor").color();
  look.light.ambient = light.field("ambient").color();

  look.ground = r.field("ground").color();
  if (r.has("groundPicture")) look.groundPicture = oneOf(r.field("groundPicture"), {"sidewalk", "sand", "grass"});
  look.road = r.field("road").color();
  look.roadMarking = r.field("roadMarking").color();
  JsonReader kerb = r.field("kerb");
  JsonReader kerbColors = kerb.field("colors");
  // Checked before at(0) and at(1) are used. A third colour is an error too, not silently dropped.
  if (kerbColors.size() != 2) kerbColors.fail("needs two colours");
  look.kerbA = kerbColors.at(0).color();
  look.kerbB = kerbColors.at(1).color();
  look.kerbWidth = kerb.field("width").numberIn(0, 5);
  look.streetLights = r.booleanOr("streetLights", false);

  look.buildings = readBuildings(r.field("buildings"), look.night);
  if (r.has("neon")) look.neon = readNeon(r.field("neon"));

  if (r.has("props")) {
    JsonReader props = r.field("props");
    for (std::size_t i = 0; i < props.size(); ++i) {
      JsonReader p = props.at(i);
      // The values fill PropData by position, so a change to the order of its fields must be
      // matched here. Braces evaluate left to right, so a wrong kind is reported before a wrong
      // density.
      PropData prop{oneOf(p.field("kind"), {"tree", "paintedTree", "pine", "clippedTree", "palm", "cactus", "rock", "lamp", "twinLamp",
                                               "parisLamp", "lantern", "silkLantern", "vendingMachine", "hydrant", "kiosk", "cab",
                                               "neonSign", "wirePole"}),
                    p.field("density").numberIn(0, MAX_DENSITY), p.field("setback").numberIn(0, 1000)};
      if (p.has("color")) prop.color = p.field("color").color();
      look.props.push_back(prop);
    }
  }
  if (r.has("landmarks")) {
    JsonReader marks = r.field("landmarks");
    for (std::size_t i = 0; i < marks.size(); ++i) {
      JsonReader m = marks.at(i);
      // Filled by position like the props. Yaw falls back to 0, while height and colour keep the
      // defaults of LandmarkData unless given.
      LandmarkData mark{oneOf(m.field("kind"), {"pagoda", "arch", "latticeTower", "steppedTower", "broadcastTower", "mesa",
                                                 "skyscraper", "temple", "billboard", "casinoStrip",
                                                 "moonBridge", "waterTower"}),
                        m.field("position").vector3(), m.field("scale").numberIn(0.1f, 20), m.numberInOr("yaw", -360, 360, 0)};
      if (m.has("height")) mark.height = m.field("height").numberIn(1, MAX_BUILDING_HEIGHT);
      if (m.has("color")) mark.color = m.field("color").color();
      look.landmarks.push_back(std::move(mark));
    }
  }
  if (r.has("rivers")) {
    JsonReader rivers = r.field("rivers");
    for (std::size_t i = 0; i < rivers.size(); ++i) {
      JsonReader river = rivers.at(i);
      RiverData data;
      JsonReader points = river.field("points");
      // The y of each point matters: validation takes it as the water level when it checks the
      // height of bridges.
      for (std::size_t k = 0; k < points.size(); ++k) data.points.push_back(points.at(k).vector3());
      // Validation measures distance to the segments between points, so a single point would make
      // a river that no road ever meets.
      if (data.points.size() < 2) points.fail("a river needs at least two points");
      data.width = river.field("width").numberIn(1, 500);
      data.color = river.field("color").color();
      look.rivers.push_back(std::move(data));
    }
  }
  return look;
}
