/*
 * Checks whether a map that has been read can be raced on, and returns the problems found as
 * readable messages. validateMap first makes sure that there is a circuit (road 0) and a main path
 * (path 0), then Checker runs its rules one after another, each adding to a shared list. Many
 * rules project a point onto the circuit's centreline and compare s, the distance along it, or the
 * distance sideways from it. Counts and ids must have been checked by the loader beforehand,
 * because the rules index with them directly.
 */
#include "content/data/map_validation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>

#include "content/data/road_geometry.h"

namespace {

constexpr float CAR_HALF_WIDTH = 1.2f;  // a wide car's half width, with a little air
constexpr float ROAD_CLEARANCE = 1.0f;  // between the barriers of two stretches of road
constexpr float BRIDGE_CLEARANCE = 2.0f;  // deck above the water
constexpr float DESTINATION_SWITCH_DISTANCE = 30.0f;  // opponents turn to the next point this early

std::string number(float v) {
  // One decimal, fixed notation: 12.34 becomes "12.3".
  std::ostringstream out;
  out.precision(1);
  out << std::fixed << v;
  return out.str();
}

std::string indexed(const std::string& field, std::size_t i) { return field + "[" + std::to_string(i) + "]"; }

// Yaw 0 looks along +z and yaw 90 along +x.
Vector3 yawForward(float yawDegrees) {
  float r = yawDegrees * Mathf::Deg2Rad;
  return {std::sin(r), 0, std::cos(r)};
}

// Height is ignored, so two stretches of road that cross at different heights still count as
// touching.
float horizontalDistance(const Vector3& a, const Vector3& b) { return Vector2{a.x - b.x, a.z - b.z}.magnitude(); }

// Keeps a reference to the map, which must outlive it. Meant for a single run, since run() moves
// the list of problems out.
class Checker {
 public:
  explicit Checker(const MapData& map) : map_(map) {}

  std::vector<std::string> run() {
    checkRoads();
    checkMainPath();
    checkSidePaths();
    checkGrid();
    checkDestinations();
    checkCheckpoints();
    checkItems();
    checkCamera();
    checkWorldEnd();
    checkRivers();
    return std::move(problems_);
  }

 private:
  void problem(const std::string& field, const std::string& what) {
    problems_.push_back(map_.sourceFile + ": " + field + ": " + what);
  }

  const Centreline& circuit() const { return map_.centrelines[0]; }
  float circuitHalfWidth() const { return map_.halfWidth(0); }
  // Measured from the edge of the road, so callers add the half width themselves.
  float barrierReach() const { return map_.barriers.offset + map_.barriers.thickness; }

  // Off the circuit by how much (0 when within the allowed half width).
  float offCircuit(const Vector3& p, float allowedHalfWidth, RoadProjection* out = nullptr) const {
    // The projection is handed out even when the point is within bounds, so callers get s without
    // projecting twice. Because of the clamp, a point within the allowed width gives exactly 0 and
    // callers may compare with ==.
    RoadProjection proj = projectOntoRoad(circuit(), p);
    if (out) *out = proj;
    return std::max(0.0f, proj.distance - allowedHalfWidth);
  }

  void checkRoads() {
    for (std::size_t r = 0; r < map_.roads.size(); ++r) {
      const RoadData& road = map_.roads[r];
      const Centreline& line = map_.centrelines[r];
      std::string field = indexed("roads", r);
      // The slope and clearance rules need segments, so such a road is skipped after this one
      // message.
      if (line.samples.size() < 2) {
        problem(field, "the centreline has no length");
        continue;
      }
      // The limit is 80% of the agents' slope angle, turned into rise over run. With 45 degrees it
      // is tan(36), about 0.73, so a rise of 8 over 10 units is too steep.
      float maxGrade = std::tan(map_.navMesh.agentMaxSlopeDegrees * 0.8f * Mathf::Deg2Rad);
      for (std::size_t i = 0; i + 1 < line.samples.size(); ++i) {
        const RoadSample& a = line.samples[i];
        const RoadSample& b = line.samples[i + 1];
        float run = horizontalDistance(a.position, b.position);
        // Samples at the same horizontal spot are passed over, as they would divide by zero. The
        // break keeps it to one message a road.
        if (run > 0 && std::fabs(b.position.y - a.position.y) / run > maxGrade) {
          problem(field, "too steep for the opponents' navmesh near s = " + number(a.s));
          break;
        }
      }
      for (const RoadSample& s : line.samples) {
        if (std::fabs(s.bankDegrees) > map_.navMesh.agentMaxSlopeDegrees * 0.8f) {
          problem(field, "banked too steeply near s = " + number(s.s));
          break;
        }
      }
      // Agents keep their radius away from both edges. A road 8 wide with radius 2 leaves 4 and
      // passes; with radius 2.6 it leaves 2.8 and is reported.
      if (road.forOpponents && road.width - 2 * map_.navMesh.agentRadius < 3.0f) {
        problem(field + ".width", "leaves the opponents' agents less than 3 units of navmesh");
      }
      checkSelfClearance(r);
      if (r > 0) checkSideRoadClearance(r);
    }
  }

  // Two stretches of the same road must keep their barriers apart.
  void checkSelfClearance(std::size_t r) {
    const Centreline& line = map_.centrelines[r];
    // Centre to centre: half a width from each stretch makes one whole width, plus the barriers of
    // both. A width of 10 and a reach of 1.5 need 10 + 3 + 1 = 14.
    const float needed = map_.roads[r].width + 2 * barrierReach() + ROAD_CLEARANCE;
    // Samples near each other along the road are bound to be close in space, so pairs less than
    // this far apart are skipped. Otherwise each road would collide with itself at once.
    const float minArc = 3 * needed;
    const std::size_t n = line.samples.size();
    // Both loops step by two, which tests about a quarter of the pairs. The cost grows with the
    // square of the sample count.
    for (std::size_t i = 0; i < n; i += 2) {
      for (std::size_t j = i + 1; j < n; j += 2) {
        float arc = line.samples[j].s - line.samples[i].s;
        // On a closed road the shorter way round counts. With a length of 1000, s = 10 and s = 990
        // are 20 apart, not 980, so the seam is not taken for a collision.
        if (line.closed) arc = std::min(arc, line.length - arc);
        if (arc < minArc) continue;
        if (horizontalDistance(line.samples[i].position, line.samples[j].position) < needed) {
          problem(indexed("roads", r), "runs into itself between s = " + number(line.samples[i].s) + " and s = " + number(line.samples[j].s));
          return;
        }
      }
    }
  }

  // A side road may touch the circuit only at its two ends.
  void checkSideRoadClearance(std::size_t r) {
    const Centreline& line = map_.centrelines[r];
    const float needed = map_.halfWidth(0) + map_.halfWidth(static_cast<int>(r)) + 2 * barrierReach() + ROAD_CLEARANCE;
    // Near its ends the side road has to approach the circuit, so samples there are not tested. A
    // road shorter than two such zones gets no clearance test at all, only the test of its ends.
    const float endZone = needed + 10;
    for (const RoadSample& s : line.samples) {
      if (s.s < endZone || s.s > line.length - endZone) continue;
      RoadProjection p = projectOntoRoad(circuit(), s.position);
      if (p.distance < needed) {
        problem(indexed("roads", r), "comes too close to the circuit at s = " + number(s.s));
        return;
      }
    }
    // The centreline's end itself must lie within the circuit's half width; touching edges are not
    // enough.
    for (float end : {0.0f, line.length}) {
      if (projectOntoRoad(circuit(), sampleAt(line, end).position).distance > map_.halfWidth(0)) {
        problem(indexed("roads", r), "does not join the circuit at s = " + number(end));
      }
    }
  }

  // The main path must keep to the circuit, while side paths may use any road. Each waypoint is
  // tested together with the midpoint to the next one, which catches a straight line cutting
  // across a bend between two good waypoints.
  void checkWaypointsOnRoads(std::size_t k, bool circuitOnly) {
    const PathData& path = map_.pathList[k];
    std::string field = indexed("paths", k) + ".waypoints";
    float allowed = 0.5f;
    for (std::size_t i = 0; i < path.waypointList.size(); ++i) {
      const Vector3& p = path.waypointList[i].waypointPos;
      const Vector3& next = path.waypointList[(i + 1) % path.waypointList.size()].waypointPos;
      bool last = i + 1 == path.waypointList.size();
      bool on = circuitOnly ? offCircuit(p, circuitHalfWidth()) == 0 : isOnRoad(map_, p, allowed);
      if (!on) problem(indexed(field, i), "not on the road");
      if (last && k > 0) continue;  // a side path never drives its closing stretch
      Vector3 mid = (p + next) * 0.5f;
      bool midOn = circuitOnly ? offCircuit(mid, circuitHalfWidth()) == 0 : isOnRoad(map_, mid, allowed);
      if (!midOn) problem(indexed(field, i), "the way to the next waypoint leaves the road");
    }
    // The furthest a car's centre can be from the middle while the car is still on the road: a
    // half width of 6 gives 6 - 1.2 = 4.8. A negative path.road falls back to road 0.
    float minRadius = (k == 0 ? circuitHalfWidth() : map_.halfWidth(std::max(path.road, 0))) - CAR_HALF_WIDTH;
    for (std::size_t i = 0; i < path.waypointList.size(); ++i) {
      const WaypointData& w = path.waypointList[i];
      float radius = w.useDefault ? path.defaultRadius : w.radius;
      if (radius < minRadius) problem(indexed(field, i), "reach radius " + number(radius) + " lets a car pass beside it");
    }
  }

  void checkMainPath() {
    const PathData& main = map_.pathList[0];
    checkWaypointsOnRoads(0, true);
    RoadProjection first;
    offCircuit(main.waypointList[0].waypointPos, circuitHalfWidth(), &first);
    // The start line is the seam of the loop, so a waypoint just before it has s near the full
    // length. Taking the smaller side gives 1 for s = 999 on a length of 1000.
    if (std::min(first.s, circuit().length - first.s) > 2.0f) {
      problem("paths[0].waypoints[0]", "not on the start line (s = 0), at s = " + number(first.s));
    }
    // Driving order: each waypoint a little further round, the whole loop exactly once.
    float total = 0;
    const std::size_t n = main.waypointList.size();
    for (std::size_t i = 0; i < n; ++i) {
      RoadProjection a, b;
      offCircuit(main.waypointList[i].waypointPos, circuitHalfWidth(), &a);
      offCircuit(main.waypointList[(i + 1) % n].waypointPos, circuitHalfWidth(), &b);
      float step = forwardDistance(circuit(), a.s, b.s);
      // Distances run forwards and wrap, so a waypoint behind shows up as nearly a lap: from 300
      // to 290 on a length of 1000 is 990, far over the limit of 250.
      if (step > circuit().length * 0.25f) problem(indexed("paths[0].waypoints", i), "the next waypoint is not ahead along the circuit");
      total += step;
    }
    // Wrapped steps round a closed list add up to whole laps, so the 2% only has to absorb
    // rounding. A path going round twice totals two lengths, and a single waypoint totals 0; both
    // are reported.
    if (std::fabs(total - circuit().length) > circuit().length * 0.02f) {
      problem("paths[0].waypoints", "does not go round the circuit exactly once");
    }
  }

  void checkSidePaths() {
    const PathData& main = map_.pathList[0];
    // The tolerance follows the main path's own spacing: 20 waypoints over 1000 units are 50 apart
    // on average, so 75 is still near.
    const float near = averageWaypointSpacing(main) * 1.5f;
    for (std::size_t k = 1; k < map_.pathList.size(); ++k) {
      checkWaypointsOnRoads(k, false);
      bool hasStart = false, hasEnd = false;
      for (std::size_t c = 0; c < map_.pathChangers.size(); ++c) {
        const PathChangerData& pc = map_.pathChangers[c];
        if (pc.subPathID != static_cast<int>(k)) continue;
        const PathData& side = map_.pathList[k];
        std::string field = indexed("pathChangers", c);
        // The kind of changer is read from the order of its ids: in 4, out 9 is a start. Equal ids
        // count as an end.
        bool isStart = pc.inWaypointID < pc.outWaypointID;
        (isStart ? hasStart : hasEnd) = true;
        const Vector3& first = side.waypointList.front().waypointPos;
        const Vector3& last = side.waypointList.back().waypointPos;
        auto mainAt = [&](int id) { return main.waypointList[static_cast<std::size_t>(id)].waypointPos; };
        // The out waypoint is compared with the side path's last point for both kinds. Only the in
        // waypoint depends on the kind.
        if (Vector3::distance(last, mainAt(pc.outWaypointID)) > near) {
          problem(field + ".outWaypointID", "main waypoint " + std::to_string(pc.outWaypointID) + " is " +
                                                number(Vector3::distance(last, mainAt(pc.outWaypointID))) + " from where the side path ends");
        }
        const Vector3& inEnd = isStart ? first : last;
        if (Vector3::distance(inEnd, mainAt(pc.inWaypointID)) > near) {
          problem(field + ".inWaypointID", "main waypoint " + std::to_string(pc.inWaypointID) + " is " +
                                               number(Vector3::distance(inEnd, mainAt(pc.inWaypointID))) + " from where the side path " +
                                               (isStart ? "starts" : "ends"));
        }
        checkChangerBox(pc, side, isStart, field);
      }
      if (!hasStart || !hasEnd) problem(indexed("paths", k), "needs a path changer at each end (inWaypointID < outWaypointID at the start)");
    }
  }

  // The trigger must stand on the side road clear of the circuit, or cars that stay on the
  // circuit would be switched; the start trigger must also lie before the side path's second
  // waypoint, which is where the switch sends the car.
  void checkChangerBox(const PathChangerData& pc, const PathData& side, bool isStart, const std::string& field) {
    // Road 0 is the circuit and a negative number is no road, so there is no side road to test the
    // box against.
    if (side.road <= 0) return;
    const Centreline& line = map_.centrelines[static_cast<std::size_t>(side.road)];
    RoadProjection at = projectOntoRoad(line, pc.position);
    if (at.distance > map_.halfWidth(side.road)) problem(field, "not on its side road");
    Vector3 forward = yawForward(pc.yawDegrees);
    Vector3 right = Vector3::cross(Vector3::up(), forward);
    for (float sx : {-0.5f, 0.5f}) {
      for (float sz : {-0.5f, 0.5f}) {
        // Corners lie half a size from the centre: a box 8 wide and 4 deep reaches 4 sideways and
        // 2 along its yaw. Its height plays no part.
        Vector3 corner = pc.position + right * (pc.size.x * sx) + forward * (pc.size.z * sz);
        if (offCircuit(corner, circuitHalfWidth()) == 0) {
          problem(field, "reaches onto the circuit, so cars staying on it would switch paths");
          return;
        }
      }
    }
    if (isStart && side.waypointList.size() >= 2) {
      float second = projectOntoRoad(line, side.waypointList[1].waypointPos).s;
      // Half the depth is added to get the far edge: a box at s = 20 with depth 6 ends at 23, past
      // a second waypoint at 22. This takes the box as lined up with the road.
      if (at.s + pc.size.z * 0.5f > second) problem(field, "lies past the side path's second waypoint");
    }
  }

  void checkGrid() {
    const Vector3 line = map_.pathList[0].waypointList[0].waypointPos;
    // Large enough that the first grid position always passes the order test.
    float lastBehind = 1e30f;
    for (std::size_t i = 0; i < map_.spawnPointsList.size(); ++i) {
      const SpawnPointData& spawn = map_.spawnPointsList[i];
      std::string field = indexed("spawnPointsList", i);
      RoadProjection p;
      // The allowed width is narrowed by half a car, so the whole body stays on the road and not
      // just its centre.
      if (offCircuit(spawn.position, circuitHalfWidth() - CAR_HALF_WIDTH, &p) > 0) problem(field, "a car there would stand off the road");
      // Distance forwards to the line: s = 985 on a length of 1000 is 15 behind. A car just past
      // the line, at s = 5, gets 995 and fails the quarter-lap limit.
      float behind = forwardDistance(circuit(), p.s, 0);
      if (behind <= 0 || behind > circuit().length * 0.25f) problem(field, "not behind the start line");
      // Values must fall strictly, as in 30, 22, 15, so cars side by side at the same s are
      // refused too.
      if (behind >= lastBehind) problem(field, "the grid must run from the back (index 0) to the front");
      lastBehind = behind;
      Vector3 forward = yawForward(spawn.yawDegrees);
      // A dot product of 0.8 allows about 37 degrees between the car's heading and the first
      // waypoint.
      if (Vector3::dot(forward, (line - spawn.position).normalized()) < 0.8f) problem(field, "does not face the first waypoint");
      for (std::size_t j = 0; j < i; ++j) {
        if (horizontalDistance(spawn.position, map_.spawnPointsList[j].position) < 5.0f) {
          problem(field, "overlaps grid position " + std::to_string(j));
        }
      }
    }
  }

  // Opponents drive to the points in turn over the navmesh; each next point must be the
  // shorter way round, or they would turn back.
  void checkDestinations() {
    const float length = circuit().length;
    std::vector<float> s;
    for (std::size_t i = 0; i < map_.destinationList.size(); ++i) {
      RoadProjection p;
      if (offCircuit(map_.destinationList[i], circuitHalfWidth(), &p) > 0) problem(indexed("destinationList", i), "not on the circuit");
      // Added even when the point is off the circuit, so that s keeps the same indices as
      // destinationList.
      s.push_back(p.s);
    }
    // The last spawn point is the front of the grid, from where the first leg is measured.
    float from = map_.spawnPointsList.empty() ? 0 : projectOntoRoad(circuit(), map_.spawnPointsList.back().position).s;
    for (std::size_t i = 0; i < 3 && i < s.size(); ++i) {
      float arc = forwardDistance(circuit(), from, s[i]);
      // From s = 985 to s = 300 on a length of 1000 is 315, between 60 and 500, so it passes.
      // Below twice the switch distance, an opponent could be near the next point as soon as it
      // turns to it.
      if (arc >= length * 0.5f || arc < 2 * DESTINATION_SWITCH_DISTANCE) {
        problem(indexed("destinationList", i), "lies " + number(arc) + " ahead of the point before; it must be less than half a lap (" +
                                                   number(length * 0.5f) + ") and more than " + number(2 * DESTINATION_SWITCH_DISTANCE));
      }
      from = s[i];
    }
    // The closing leg, from the third point back to the first. Only the half-lap limit is tested
    // here.
    if (s.size() >= 3 && forwardDistance(circuit(), s[2], s[0]) >= length * 0.5f) {
      problem("destinationList[0]", "more than half a lap ahead of destination 2");
    }
  }

  void checkCheckpoints() {
    std::vector<float> s;
    for (std::size_t i = 0; i < map_.checkPointList.size(); ++i) {
      const TriggerBoxData& box = map_.checkPointList[i];
      std::string field = indexed("checkpoints", i);
      RoadProjection p;
      // The centre may be at most 0.5 from the centreline. The width test below depends on this,
      // since a wide box set to one side would still leave a gap.
      if (offCircuit(box.position, 0.5f, &p) > 0) problem(field, "not across the circuit");
      if (box.size.x < map_.roads[0].width) problem(field + ".size", "narrower than the road, a car could pass beside it");
      for (std::size_t j = 0; j < s.size(); ++j) {
        float gap = std::fabs(forwardDistance(circuit(), s[j], p.s));
        // The shorter way round, so checkpoints on both sides of the start line are compared
        // properly: s = 990 and s = 10 on a length of 1000 are 20 apart.
        gap = std::min(gap, circuit().length - gap);
        if (gap < box.size.z + 5) problem(field, "overlaps checkpoint " + std::to_string(j));
      }
      s.push_back(p.s);
    }
  }

  void checkItems() {
    for (std::size_t i = 0; i < map_.items.size(); ++i) {
      RoadHit hit = findRoadAt(map_, map_.items[i].position, -0.5f);
      if (hit.road < 0) problem(indexed("items", i), "not on a road");
    }
  }

  void checkCamera() {
    const auto& points = map_.cameraPath.points;
    float top = -1e30f;
    for (const Vector3& p : points) top = std::max(top, p.y);
    float roadTop = -1e30f;
    for (const RoadSample& s : circuit().samples) roadTop = std::max(roadTop, s.position.y);
    if (top < roadTop + 30) problem("cameraPath.points", "never rises to an overview (30 above the road)");
    if (map_.spawnPointsList.empty()) return;
    // The list's front is the back of the grid, as checkGrid demands, so this is the rearmost car.
    const SpawnPointData& back = map_.spawnPointsList.front();
    Vector3 toEnd = points.back() - back.position;
    // A dot product of zero or more puts the camera's last point beside or ahead of that car.
    if (Vector3::dot(toEnd, yawForward(back.yawDegrees)) >= 0 || toEnd.magnitude() > 80) {
      problem("cameraPath.points", "must end close behind the grid");
    }
  }

  void checkWorldEnd() {
    for (std::size_t r = 0; r < map_.roads.size(); ++r) {
      float reach = barrierCentreOffset(map_, static_cast<int>(r)) + map_.barriers.thickness;
      for (const RoadSample& s : map_.centrelines[r].samples) {
        for (float side : {-1.0f, 1.0f}) {
          Vector3 p = s.position + s.right * (reach * side);
          if (p.x < 0 || p.z < 0 || p.x > map_.worldEnd.x || p.z > map_.worldEnd.z) {
            problem(indexed("roads", r), "leaves the minimap's box (0, 0)..worldEnd near s = " + number(s.s));
            // Ends the whole check, so at most one message appears however many roads leave the
            // box.
            return;
          }
        }
      }
    }
  }

  // Finds the nearest point on each segment seen from above and keeps the best, with the water
  // height interpolated there. For a segment from (0, 0) to (10, 0) and a point at (4, 3), t is
  // 0.4 and the distance 3; heights 2 and 4 then give a level of 2.8. Without any segment,
  // waterLevel is left untouched.
  static float distanceToPolyline(const std::vector<Vector3>& line, const Vector3& p, float* waterLevel) {
    float best = 1e30f;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      Vector2 a{line[i].x, line[i].z}, b{line[i + 1].x, line[i + 1].z}, q{p.x, p.z};
      Vector2 ab = b - a;
      float lenSq = ab.x * ab.x + ab.y * ab.y;
      // Repeated points make a segment of length zero, and t = 0 avoids the division. Clamping
      // keeps the nearest point within the segment.
      float t = lenSq > 0 ? Mathf::clamp01(((q.x - a.x) * ab.x + (q.y - a.y) * ab.y) / lenSq) : 0;
      float d = (q - (a + ab * t)).magnitude();
      if (d < best) {
        best = d;
        *waterLevel = line[i].y + (line[i + 1].y - line[i].y) * t;
      }
    }
    return best;
  }

  // Roads stay out of the water except on their bridges, and bridges clear it.
  void checkRivers() {
    for (std::size_t k = 0; k < map_.look.rivers.size(); ++k) {
      const RiverData& river = map_.look.rivers[k];
      for (std::size_t r = 0; r < map_.roads.size(); ++r) {
        // Half the river plus the barrier's offset from the middle of the road, so the barriers
        // must stay dry as well as the lane.
        float clear = river.width * 0.5f + barrierCentreOffset(map_, static_cast<int>(r));
        for (const RoadSample& s : map_.centrelines[r].samples) {
          float water = 0;
          if (distanceToPolyline(river.points, s.position, &water) >= clear) continue;
          // Both ends of a span count as bridge.
          bool onBridge = std::any_of(map_.roads[r].bridges.begin(), map_.roads[r].bridges.end(),
                                      [&](const SpanData& b) { return s.s >= b.fromS && s.s <= b.toS; });
          if (!onBridge) {
            problem(indexed("roads", r), "runs into the river at s = " + number(s.s) + " without a bridge");
            break;
          }
          // With the water at 1, a deck at 2.9 is too low and one at 3 passes. The break leaves at
          // most one message for each pair of road and river.
          if (s.position.y < water + BRIDGE_CLEARANCE) {
            problem(indexed("roads", r) + ".bridges", "the deck at s = " + number(s.s) + " is too low over the water");
            break;
          }
        }
      }
    }
  }

  const MapData& map_;
  std::vector<std::string> problems_;
};

}  // namespace

// Includes the leg from the last waypoint back to the first: sides of 3, 4 and 5 give 12. Fewer
// than two waypoints give 0.
float pathLoopLength(const PathData& path) {
  float total = 0;
  const std::size_t n = path.waypointList.size();
  for (std::size_t i = 0; n > 1 && i < n; ++i) {
    total += Vector3::distance(path.waypointList[i].waypointPos, path.waypointList[(i + 1) % n].waypointPos);
  }
  return total;
}

float averageWaypointSpacing(const PathData& path) {
  // A closed loop has as many legs as waypoints, so the count is the right divisor: 12 over 3
  // waypoints is 4.
  return path.waypointList.size() < 2 ? 0.0f : pathLoopLength(path) / static_cast<float>(path.waypointList.size());
}

std::vector<std::string> validateMap(const MapData& map) {
  // Checker reads road 0, its centreline and the first main waypoint without testing, and pairs
  // roads with centrelines by index. If one of these is missing, this single message is returned
  // and no rule runs. An empty result means that no rule found a problem.
  if (map.roads.empty() || map.centrelines.size() != map.roads.size() || map.pathList.empty() ||
      map.pathList[0].waypointList.empty()) {
    return {map.sourceFile + ": roads: the map has no circuit or no main path"};
  }
  return Checker(map).run();
}
