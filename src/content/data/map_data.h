#pragma once
// One circuit as plain data, read from assets/maps/<city>.json by loadMapData. No engine
// objects: the scene builder turns it into meshes, colliders, triggers, paths and the
// navmesh input. Positions are world coordinates (left-handed, y up, x right, z forward),
// world units; yaws are degrees about world y, so Quaternion::euler(0, yaw, 0) gives the
// rotation and yaw 0 looks along +z.
#include <string>
#include <vector>

#include "content/data/centreline.h"
#include "platform/core/math.h"

// Collision layer of the barriers: surfaces the car scrapes along, slowing it with sparks.
inline constexpr int BARRIER_LAYER = 8;

struct SpanData {
  float fromS = 0, toS = 0;  // distances along the road
};

struct RoadData {
  std::string name;
  bool closed = false;  // roads[0], the circuit, is closed; side roads are open
  float width = 0;      // full width, measured horizontally
  std::vector<ControlPoint> points;
  bool forOpponents = true;      // part of the opponents' navmesh (side roads are not)
  std::vector<SpanData> bridges;  // stretches carried on a bridge deck (over the river)
};

struct BarrierData {
  float height = 0;
  float thickness = 0;
  float offset = 0;  // gap between the road edge and the barrier's inner face
  std::string style;  // "concrete", "guardrail", "wall", "stone", "neon"
  Color color;
};

// The names follow the race's Waypoint and Path.
struct WaypointData {
  bool useDefault = true;
  float radius = 1;
  Vector3 waypointPos;
};

struct PathData {
  float defaultRadius = 1;
  std::vector<WaypointData> waypointList;
  int road = -1;  // the road it was laid along, -1 when its points are given in the file
};

// A side-path trigger volume and the ids of its PathChangingController.
struct PathChangerData {
  Vector3 position;  // centre of the box
  Vector3 size;      // across, up, along the road
  float yawDegrees = 0;
  int subPathID = 0;
  int inWaypointID = 0;
  int outWaypointID = 0;
};

struct SpawnPointData {
  Vector3 position;
  float yawDegrees = 0;
};

struct TriggerBoxData {
  Vector3 position;  // centre of the box; the box stands on the road
  Vector3 size;      // across, up, along the road
  float yawDegrees = 0;
};

struct ItemData {
  std::string name;  // "BlueNitro", "RedNitro" or "Dollar"
  Vector3 position;
  float yawDegrees = 0;
};

struct CameraPathData {
  float speed = 1;          // world units per second
  float defaultRadius = 1;  // reach radius of its waypoints
  std::vector<Vector3> points;
};

struct NavMeshData {
  float agentRadius = 0;
  float agentHeight = 0;
  float agentMaxClimb = 0;
  float agentMaxSlopeDegrees = 0;
  float cellSize = 0;
  float cellHeight = 0;
};

// ---- the look ----

struct SkyData {
  Color top;
  Color horizon;
  float cloudCover = 0;  // share of the sky under cloud, 0..1
  Color cloudColor{1, 1, 1, 1};
  float sunDiscDegrees = 0;  // angular radius of the sun's (or moon's) disc; 0 shows none
  Color sunDiscColor{1, 0.95f, 0.8f, 1};
  // The far skyline round the horizon: a picture with clear sky above its silhouettes.
  std::string skyline;         // empty: none
  float skylineDegrees = 10;   // how high its picture reaches above the horizon
  float skylineHaze = 0.3f;    // how far it fades into the horizon's colour, 0..1
};

struct FogData {
  Color color;
  float start = 0, end = 0;  // distance from the camera
};

struct LightData {
  Vector3 sunDirection;  // unit, pointing from the sun toward the ground
  Color sunColor;
  Color ambient;
};

struct BuildingsData {
  float density = 0;  // buildings per 100 units of roadside, each side
  float minHeight = 0, maxHeight = 0;
  float minWidth = 0, maxWidth = 0;
  float setback = 0;  // from the barrier to the building front
  std::vector<Color> palette;
  Color windowColor;
  float litWindows = 0;  // fraction 0..1 of windows lit
  // The city's manner of building.
  int rows = 2;                 // rows of blocks behind each other
  float tallShare = 2;          // height bias: higher gives fewer tall blocks
  std::string roof = "flat";    // "flat", "mansard" (a slate storey) or "eaves" (hipped, reaching out)
  bool neon = false;            // signs on the fronts, light along the roofs
  bool balconies = false;       // narrow houses wall to wall, a slab per floor, an awning
  bool setbacks = false;        // tall towers step back; low ones carry water tanks
  bool plain = false;           // painted walls, no façade pictures
  std::vector<std::string> facades;  // façade pictures, without their "Day"/"Night" ending
};

struct NeonData {
  bool enabled = false;
  std::vector<Color> colors;
  float density = 0;  // signs per 100 units of roadside
};

struct PropData {
  // "tree", "paintedTree", "pine", "clippedTree", "palm", "cactus", "rock", "lamp", "twinLamp",
  // "parisLamp", "lantern", "silkLantern", "vendingMachine", "hydrant", "kiosk", "cab", "neonSign",
  // "wirePole"
  std::string kind;
  float density = 0;  // per 100 units of roadside, each side
  float setback = 0;  // from the barrier
  Color color{0, 0, 0, 0};  // leaves, stone or skin; alpha 0 takes the kind's own
};

struct LandmarkData {
  // "pagoda", "arch", "latticeTower", "steppedTower", "broadcastTower", "mesa", "skyscraper",
  // "temple", "billboard", "casinoStrip", "moonBridge", "waterTower"
  std::string kind;
  Vector3 position;
  float scale = 1;
  float yawDegrees = 0;
  float height = 0;    // towers: at scale 1, in units; 0 takes the kind's own
  Color color{0, 0, 0, 0};  // towers: the main colour; alpha 0 takes the kind's own
};

struct RiverData {
  std::vector<Vector3> points;  // centreline; y is the water level
  float width = 0;
  Color color;
};

struct MapLook {
  bool night = false;
  SkyData sky;
  FogData fog;
  LightData light;
  Color ground;
  std::string groundPicture = "sidewalk";  // "sidewalk", "sand" or "grass", tinted to ground
  Color road;
  Color roadMarking;
  Color kerbA, kerbB;  // alternating kerb stripes
  float kerbWidth = 0;
  bool streetLights = false;
  BuildingsData buildings;
  NeonData neon;
  std::vector<PropData> props;
  std::vector<LandmarkData> landmarks;
  std::vector<RiverData> rivers;
};

struct MapData {
  std::string sourceFile;  // as given to loadMapData, for messages
  std::string name;        // the city: "tokyo", "hanoi", ...

  std::vector<RoadData> roads;          // roads[0] is the circuit
  std::vector<Centreline> centrelines;  // one per road, same index, sampled at load
  BarrierData barriers;

  std::vector<PathData> pathList;  // [0] the main path; waypoint 0 on the start line
  std::vector<PathChangerData> pathChangers;
  // Grid: index 0 at the back, the highest index at the front, all facing waypoint 0.
  std::vector<SpawnPointData> spawnPointsList;
  std::vector<Vector3> destinationList;
  std::vector<TriggerBoxData> checkPointList;
  std::vector<ItemData> items;
  CameraPathData cameraPath;
  Vector3 worldEnd;  // minimap corner: the map spans x 0..worldEnd.x, z 0..worldEnd.z
  NavMeshData navMesh;
  MapLook look;

  const RoadData& circuit() const { return roads.front(); }
  const Centreline& circuitLine() const { return centrelines.front(); }
  float halfWidth(int road) const { return roads[static_cast<std::size_t>(road)].width * 0.5f; }
};
