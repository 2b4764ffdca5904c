/*
 * Runs the scene's agents through a Detour crowd and copies the results onto their objects. Agents
 * and obstacles each have a heap record, reached from the component by a raw pointer and owned by
 * a map in the Impl; its crowd index is negative while it has no crowd slot. A build drops the old
 * mesh, then seats every record in a new crowd. Each fixed step re-seats agents that something
 * else moved, sets their speeds, places the obstacles, updates the crowd once and writes positions
 * back, in that order.
 */
#include "platform/navigation/navigation_world.h"

#include <recastnavigation/DetourCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/detail/nav_mesh_builder.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/navigation/detail/navigation_impl.h"

namespace {

// Agents and obstacles draw on the same 64 slots.
constexpr int kMaxCrowdAgents = 64;
constexpr int kQueryNodes = 4096;
constexpr int kMaxPath = 4096;
// An obstacle that jumps further than this in a step (a respawn) is placed afresh.
constexpr float kObstacleJump = 10.0f;

// Text for log lines; snprintf cuts off extremely large coordinates instead of overrunning the
// buffer.
std::string describe(const Vector3& v) {
  char buf[96];
  std::snprintf(buf, sizeof(buf), "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}

float horizontal(const float* v) { return std::sqrt(v[0] * v[0] + v[2] * v[2]); }

}  // namespace

// [SECTION] Impl

NavigationWorldImpl::~NavigationWorldImpl() {
  // Components may outlive the world, so their pointers to the records are cleared before the maps
  // free them. A later removeAgent or removeObstacle then returns at its null check.
  for (auto& [id, r] : agents) r->agent->record_ = nullptr;
  for (auto& [id, r] : obstacles) r->obstacle->record_ = nullptr;
}

// Finds the closest polygon inside a box around p. Detour reports success with a zero ref when the
// box holds no polygon, so both are tested; onMesh is written only on success. With no mesh loaded
// there is no query, and this returns false.
bool NavigationWorldImpl::nearest(const Vector3& p, const float* halfExtents, dtPolyRef& ref, Vector3& onMesh) const {
  if (!query) return false;
  float pos[3] = {p.x, p.y, p.z}, out[3];
  ref = 0;
  if (dtStatusFailed(query->findNearestPoly(pos, halfExtents, &filter, &ref, out)) || !ref) return false;
  onMesh = {out[0], out[1], out[2]};
  return true;
}

// maxSpeed is the speed for this step, which braking may lower, while the look-ahead uses the
// agent's full speed so that it does not shrink near the goal. Radius 0.5 and speed 20 give max(6,
// 12) = 12 units.
dtCrowdAgentParams NavigationWorldImpl::paramsFor(const NavMeshAgent& a, float maxSpeed) const {
  dtCrowdAgentParams p{};
  p.radius = std::max(a.radius(), 0.01f);
  p.height = std::max(a.height(), 0.01f);
  p.maxAcceleration = std::max(a.acceleration(), 0.0f);
  p.maxSpeed = std::max(maxSpeed, 0.0f);
  // Fast agents look further ahead for others to avoid.
  p.collisionQueryRange = std::max(p.radius * 12.0f, a.speed() * 0.6f);
  p.pathOptimizationRange = p.radius * 30.0f;
  p.separationWeight = 2.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  // Slot 0 is the avoidance set that build() tunes.
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = 0;
  return p;
}

// Null covers no crowd, no slot and an inactive slot, so callers need only one test.
const dtCrowdAgent* NavigationWorldImpl::crowdAgent(const NavAgentRecord& r) const {
  if (!crowd || r.crowdIndex < 0) return nullptr;
  const dtCrowdAgent* ag = crowd->getAgent(r.crowdIndex);
  return ag && ag->active ? ag : nullptr;
}

void NavigationWorldImpl::joinCrowd(NavAgentRecord& r) {
  if (!crowd || r.crowdIndex >= 0) return;
  NavMeshAgent& a = *r.agent;
  // The crowd works at mesh height: baseOffset comes off here and is added back in writeBack.
  Vector3 p = a.transform().position() - Vector3(0, a.baseOffset(), 0);
  float pos[3] = {p.x, p.y, p.z};
  dtCrowdAgentParams params = paramsFor(a, a.speed());
  r.crowdIndex = crowd->addAgent(pos, &params);
  // The index stays negative, so fixedUpdate passes over this agent and its object stays where it
  // is.
  if (r.crowdIndex < 0) {
    Debug::log("NavMeshAgent on " + a.gameObject().name() + ": the crowd is full (" + std::to_string(kMaxCrowdAgents) + " agents)");
    return;
  }
  // Recorded before the mesh check on purpose: an agent that landed off the mesh keeps its slot
  // and is tried again only once its object moves, not on every step.
  r.written = a.transform().position();
  r.hasWritten = true;
  if (crowd->getAgent(r.crowdIndex)->state != DT_CROWDAGENT_STATE_WALKING) {
    Debug::log("NavMeshAgent on " + a.gameObject().name() + ": not on the navigation mesh at " + describe(p));
    return;
  }
  // A new slot knows no destination, so one that was set before the agent joined or was re-seated
  // has to be requested again.
  if (r.hasTarget) requestTarget(r);
}

void NavigationWorldImpl::leaveCrowd(NavAgentRecord& r) {
  if (crowd && r.crowdIndex >= 0) crowd->removeAgent(r.crowdIndex);
  r.crowdIndex = -1;
}

void NavigationWorldImpl::joinCrowd(NavObstacleRecord& r) {
  if (!crowd || r.crowdIndex >= 0) return;
  NavMeshObstacle& o = *r.obstacle;
  Vector3 p = o.transform().position();
  float pos[3] = {p.x, p.y, p.z};
  dtCrowdAgentParams params{};
  params.radius = std::max(o.radius(), 0.01f);
  params.height = std::max(o.height(), 0.01f);
  // It neither steers nor accelerates: its position and velocity come from its object.
  params.maxAcceleration = 0;
  params.maxSpeed = 0;
  params.collisionQueryRange = params.radius * 2;
  params.pathOptimizationRange = 0;
  params.updateFlags = 0;
  r.crowdIndex = crowd->addAgent(pos, &params);
  if (r.crowdIndex < 0) Debug::log("NavMeshObstacle on " + o.gameObject().name() + ": the crowd is full");
  // Forgets the old position, so the first step after joining gives zero velocity rather than one
  // measured across the gap.
  r.hasLast = false;
}

void NavigationWorldImpl::leaveCrowd(NavObstacleRecord& r) {
  if (crowd && r.crowdIndex >= 0) crowd->removeAgent(r.crowdIndex);
  r.crowdIndex = -1;
}

// Needs r.target and r.targetRef to be filled in already. Returns false when the agent has no
// slot, is off the mesh, or Detour rejects the request.
bool NavigationWorldImpl::requestTarget(NavAgentRecord& r) {
  const dtCrowdAgent* ag = crowdAgent(r);
  if (!ag || ag->state != DT_CROWDAGENT_STATE_WALKING) return false;
  float target[3] = {r.target.x, r.target.y, r.target.z};
  return crowd->requestMoveTarget(r.crowdIndex, r.targetRef, target);
}

// Sums the straightened path along the corridor, plus a direct line to the destination when the
// corridor does not reach it. If the corners add up to 7 units and the last lies 5 from the
// target, the result is 12. With no valid path yet it is just the direct distance.
float NavigationWorldImpl::remainingDistance(const NavAgentRecord& r) const {
  const dtCrowdAgent* ag = crowdAgent(r);
  if (!ag || !r.hasTarget) return 0.0f;
  float from[3] = {ag->npos[0], ag->npos[1], ag->npos[2]};
  const dtPathCorridor& corridor = ag->corridor;
  constexpr int kMaxCorners = 256;
  float corners[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  int n = 0;
  if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && corridor.getPathCount() > 0)
    query->findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(), corridor.getPathCount(), corners,
                            flags, nullptr, &n, kMaxCorners);
  float total = 0;
  const float* last = from;
  for (int i = 0; i < n; ++i) {
    total += dtVdist(last, &corners[i * 3]);
    last = &corners[i * 3];
  }
  // A partial path (still being planned) ends short of the destination.
  bool complete = n > 0 && corridor.getLastPoly() == r.targetRef;
  if (complete) return total;
  float target[3] = {r.target.x, r.target.y, r.target.z};
  return total + dtVdist(last, target);
}

// Picks the top speed the crowd gets for this step: zero when stopped, full speed until the end of
// the path is in sight, then the braking or arrival rule.
float NavigationWorldImpl::steeringSpeed(const NavAgentRecord& r) const {
  const NavMeshAgent& a = *r.agent;
  if (a.isStopped()) return 0.0f;
  const dtCrowdAgent* ag = crowdAgent(r);
  if (!ag || !r.hasTarget || ag->ncorners == 0) return a.speed();
  // The end flag alone is not enough: a partial path also ends in such a corner, and the agent
  // would brake there, short of its real destination.
  bool endInSight = (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) && ag->corridor.getLastPoly() == r.targetRef;
  if (!endInSight) return a.speed();
  // From v² = 2ad: with acceleration 8 and 4 units left the cap is sqrt(64) = 8, and it falls to
  // zero at the goal.
  if (a.autoBraking()) {
    // Slow down in time to stop at the destination.
    float brake = std::sqrt(2.0f * std::max(a.acceleration(), 0.0f) * remainingDistance(r));
    return std::min(a.speed(), brake);
  }
  // Detour eases the last two radii to the goal; cancel that so the agent arrives at speed.
  // The speed cap after the update still holds.
  const float* goal = &ag->cornerVerts[(ag->ncorners - 1) * 3];
  float d = std::sqrt(dtVdist2DSqr(ag->npos, goal));
  // Detour scales speed by d / ease inside this range, so the cap is raised by the inverse. With
  // radius 0.5, ease is 1; at d = 0.25 and speed 10 the cap becomes 40, which Detour scales back
  // to 10. The floor on d limits the factor to 20 and avoids dividing by zero.
  float ease = std::max(a.radius(), 0.01f) * 2.0f;
  return d < ease ? a.speed() * ease / std::max(d, ease * 0.05f) : a.speed();
}

// Overwrites the crowd's idea of each obstacle with its object's position and velocity. Must run
// before the crowd update, so that agents avoid where the obstacle is now; dt must be above zero
// because the velocity is divided by it.
void NavigationWorldImpl::placeObstacles(float dt) {
  for (auto& [id, r] : obstacles) {
    if (r->crowdIndex < 0) continue;
    dtCrowdAgent* ag = crowd->getEditableAgent(r->crowdIndex);
    Vector3 p = r->obstacle->transform().position();
    Vector3 v = r->hasLast ? (p - r->lastPosition) / dt : Vector3::zero();
    bool jumped = r->hasLast && (p - r->lastPosition).magnitude() > kObstacleJump;
    r->lastPosition = p;
    r->hasLast = true;
    float pos[3] = {p.x, p.y, p.z};
    // Covers a first placement, a return to the mesh and a jump. Each needs a fresh polygon
    // search, since movePosition only slides along the surface from the current polygon and suits
    // short moves.
    if (ag->state != DT_CROWDAGENT_STATE_WALKING || jumped || !ag->corridor.getFirstPoly()) {
      // Half extents of the search: radius 0.5 and height 2 give 2 units sideways and 4 up and
      // down.
      float ext[3] = {r->obstacle->radius() * 2 + 1, r->obstacle->height() + 2, r->obstacle->radius() * 2 + 1};
      dtPolyRef ref;
      Vector3 on;
      // A failed search is repeated on the next step, because the invalid state leads back into
      // this branch.
      if (!nearest(p, ext, ref, on)) {
        // Off the mesh (flying off the road): nobody needs to avoid it there.
        ag->state = DT_CROWDAGENT_STATE_INVALID;
        continue;
      }
      float onMesh[3] = {on.x, on.y, on.z};
      ag->corridor.reset(ref, onMesh);
      ag->state = DT_CROWDAGENT_STATE_WALKING;
    } else {
      ag->corridor.movePosition(pos, query.get(), &filter);
    }
    dtVcopy(ag->npos, ag->corridor.getPos());
    // Agents predict the obstacle's path from vel and dvel. All three velocities are set alike so
    // that the update finds no change to steer toward.
    float vel[3] = {v.x, 0, v.z};
    dtVcopy(ag->vel, vel);
    dtVcopy(ag->dvel, vel);
    dtVcopy(ag->nvel, vel);
    ag->params.radius = std::max(r->obstacle->radius(), 0.01f);
    ag->params.height = std::max(r->obstacle->height(), 0.01f);
  }
}

// Caps the crowd's move, then copies it to the object. `before` is the crowd position from just
// ahead of the update, without baseOffset.
void NavigationWorldImpl::writeBack(NavAgentRecord& r, const Vector3& before, float dt) {
  dtCrowdAgent* ag = crowd->getEditableAgent(r.crowdIndex);
  if (!ag->active || ag->state != DT_CROWDAGENT_STATE_WALKING) return;
  NavMeshAgent& a = *r.agent;
  // Never faster than speed, whatever separation and collisions did.
  float maxStep = std::max(a.speed(), 0.0f) * dt;
  float step[3] = {ag->npos[0] - before.x, 0, ag->npos[2] - before.z};
  float len = horizontal(step);
  // At speed 10 and dt 0.02 the limit is 0.2, so a step of 0.5 is scaled by 0.4. The shortened
  // move goes through the corridor, which keeps its polygon in agreement with npos and the point
  // on the mesh.
  if (len > maxStep) {
    float k = len > 0 ? maxStep / len : 0.0f;
    float clamped[3] = {before.x + step[0] * k, ag->npos[1], before.z + step[2] * k};
    ag->corridor.movePosition(clamped, query.get(), &filter);
    dtVcopy(ag->npos, ag->corridor.getPos());
  }
  float speed = horizontal(ag->vel);
  // The velocity carries over into the next update, so it is held to the same cap.
  if (speed > a.speed() && speed > 0) dtVscale(ag->vel, ag->vel, a.speed() / speed);

  Transform& t = a.transform();
  t.setPosition(Vector3(ag->npos[0], ag->npos[1] + a.baseOffset(), ag->npos[2]));
  // Turn about the world up axis toward the velocity, no faster than angularSpeed.
  if (horizontal(ag->vel) > 0.05f) {
    // Yaw is measured from +z toward +x, hence x before z. The speed test above keeps a nearly
    // still agent from spinning on a meaningless direction.
    float want = std::atan2(ag->vel[0], ag->vel[2]) * Mathf::Rad2Deg;
    Vector3 f = t.forward();
    float have = std::atan2(f.x, f.z) * Mathf::Rad2Deg;
    // At 120 degrees a second and dt 0.02 the turn is at most 2.4 degrees either way.
    float turn = std::clamp(Mathf::deltaAngle(have, want), -a.angularSpeed() * dt, a.angularSpeed() * dt);
    t.setRotation(Quaternion::euler(0, have + turn, 0));
  }
  // Read back from the transform, so the comparison in fixedUpdate sees the value the object
  // really holds and not a rounding difference.
  r.written = t.position();
  r.hasWritten = true;
}

// [SECTION] NavigationWorld

NavigationWorld::NavigationWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<NavigationWorldImpl>(scene)) {}

NavigationWorld::~NavigationWorld() = default;

bool NavigationWorld::build(const NavMeshBuildInput& input) {
  NavigationWorldImpl& w = *impl_;
  // Slots are given up while the crowd still exists; the negative indices then let joinCrowd seat
  // everyone again. The crowd and query go before the mesh they point into. The old mesh is gone
  // even if the new build fails.
  for (auto& [id, r] : w.agents) w.leaveCrowd(*r);
  for (auto& [id, r] : w.obstacles) w.leaveCrowd(*r);
  w.crowd.reset();
  w.query.reset();
  w.mesh.reset();
  const auto started = std::chrono::steady_clock::now();
  auto mesh = NavMeshCache::get(input, w.source);
  // The log's timestamps show the load's stages; this is one of the longer ones.
  static const char* const how[] = {"built", "reused", "read from the cache"};
  Debug::log(std::string("navigation mesh ") + how[static_cast<int>(w.source)] + " in " +
             std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count()) +
             " ms");
  if (!mesh) return false;

  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
  // Detour sizes its placement search and its neighbour grid from this radius; the floor of 3
  // leaves room for bodies wider than the agent the mesh was built for.
  float maxRadius = std::max(input.settings.agentRadius, 3.0f);
  // The crowd only reads the mesh; Detour's signature just lacks the const.
  auto* nav = const_cast<dtNavMesh*>(mesh.get());
  if (!query || !crowd || dtStatusFailed(query->init(nav, kQueryNodes)) ||
      !crowd->init(kMaxCrowdAgents, maxRadius, nav)) {
    Debug::log("NavigationWorld: could not set up queries on the navigation mesh");
    return false;
  }
  // Starts from Detour's own values so that the fields not set here keep their defaults.
  dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
  avoid.velBias = 0.5f;
  avoid.adaptiveDivs = 5;
  avoid.adaptiveRings = 2;
  avoid.adaptiveDepth = 2;
  crowd->setObstacleAvoidanceParams(0, &avoid);
  // Handed over only after all setup has succeeded, so the world has mesh, query and crowd
  // together or none of them.
  w.mesh = std::move(mesh);
  w.query = std::move(query);
  w.crowd = std::move(crowd);
  w.agentRadius = input.settings.agentRadius;
  w.agentHeight = input.settings.agentHeight;
  // Obstacles go first, so they get their slots before agents when the crowd is nearly full.
  for (auto& [id, r] : w.obstacles) w.joinCrowd(*r);
  for (auto& [id, r] : w.agents) w.joinCrowd(*r);
  return true;
}

bool NavigationWorld::hasNavMesh() const { return impl_->mesh != nullptr; }
bool NavigationWorld::lastBuildWasCached() const { return impl_->source == NavMeshCache::Source::Memory; }
bool NavigationWorld::lastBuildWasLoaded() const { return impl_->source == NavMeshCache::Source::Disk; }

bool NavigationWorld::samplePosition(const Vector3& point, float maxDistance, Vector3& onMesh) const {
  float ext[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref;
  Vector3 found;
  // Written as a negated comparison so that NaN is refused along with zero and negative distances.
  if (!(maxDistance > 0) || !impl_->nearest(point, ext, ref, found)) return false;
  // The search covers a box, whose corners reach beyond maxDistance: with 2, a point off by (2, 0,
  // 2) is 2.83 away and is refused.
  if (Vector3::distance(found, point) > maxDistance) return false;
  onMesh = found;
  return true;
}

// Both ends are first snapped to the mesh within 5 units per axis, and the length runs between the
// snapped points. Detour can return a partial path as a success, so the last polygon must be the
// goal's; otherwise the result is -1.
float NavigationWorld::pathLength(const Vector3& from, const Vector3& to) const {
  const NavigationWorldImpl& w = *impl_;
  float ext[3] = {5, 5, 5};
  dtPolyRef a, b;
  Vector3 pa, pb;
  if (!w.nearest(from, ext, a, pa) || !w.nearest(to, ext, b, pb)) return -1.0f;
  std::vector<dtPolyRef> path(kMaxPath);
  int n = 0;
  float s[3] = {pa.x, pa.y, pa.z}, e[3] = {pb.x, pb.y, pb.z};
  if (dtStatusFailed(w.query->findPath(a, b, s, e, &w.filter, path.data(), &n, kMaxPath)) || n == 0 ||
      path[static_cast<size_t>(n - 1)] != b)
    return -1.0f;
  std::vector<float> pts(kMaxPath * 3);
  int np = 0;
  if (dtStatusFailed(w.query->findStraightPath(s, e, path.data(), n, pts.data(), nullptr, nullptr, &np, kMaxPath)))
    return -1.0f;
  float total = 0;
  for (int i = 1; i < np; ++i) total += dtVdist(&pts[static_cast<size_t>(i - 1) * 3], &pts[static_cast<size_t>(i) * 3]);
  return total;
}

int NavigationWorld::cachedMeshCount() { return NavMeshCache::size(); }
void NavigationWorld::clearCache() { NavMeshCache::clear(); }
void NavigationWorld::setCacheDirectory(std::string folder) { NavMeshCache::setFolder(std::move(folder)); }

void NavigationWorld::fixedUpdate(float dtSeconds) {
  NavigationWorldImpl& w = *impl_;
  // Rejects zero, negative and NaN steps; placeObstacles divides by this value.
  if (!(dtSeconds > 0) || !w.crowd) return;
  std::vector<std::pair<NavAgentRecord*, Vector3>> before;
  for (auto& [id, r] : w.agents) {
    if (r->crowdIndex < 0) continue;
    // Moved by someone else since the last step: the agent goes where its object is.
    Vector3 p = r->agent->transform().position();
    // The threshold is a squared distance: 1e-6 means 0.001 units. Leaving and rejoining gives the
    // agent a new corridor at its object's position.
    if (r->hasWritten && (p - r->written).sqrMagnitude() > 1e-6f) {
      w.leaveCrowd(*r);
      w.joinCrowd(*r);
      if (r->crowdIndex < 0) continue;
    }
    dtCrowdAgentParams params = w.paramsFor(*r->agent, w.steeringSpeed(*r));
    w.crowd->updateAgentParameters(r->crowdIndex, &params);
    // The start of the step, copied now because the update overwrites npos. The record pointers
    // stay valid, as nothing before the last loop adds or removes records.
    const float* np = w.crowd->getAgent(r->crowdIndex)->npos;
    before.emplace_back(r.get(), Vector3(np[0], np[1], np[2]));
  }
  w.placeObstacles(dtSeconds);
  w.crowd->update(dtSeconds, nullptr);
  for (auto& [r, pos] : before) w.writeBack(*r, pos, dtSeconds);
}

// The casts need the derived part of the object to be alive still; once only the Component base is
// left, both give null and the record would stay.
void NavigationWorld::componentDestroyed(Component& component) {
  if (auto* a = dynamic_cast<NavMeshAgent*>(&component))
    removeAgent(*a);
  else if (auto* o = dynamic_cast<NavMeshObstacle*>(&component))
    removeObstacle(*o);
}

void NavigationWorld::addAgent(NavMeshAgent& agent) {
  if (agent.record_) return;
  auto r = std::make_unique<NavAgentRecord>();
  r->agent = &agent;
  r->id = impl_->nextId++;
  agent.record_ = r.get();
  // Taken before the move empties r. The record is on the heap, so this reference and
  // agent.record_ hold wherever the map stores its owner.
  NavAgentRecord& ref = *r;
  impl_->agents.emplace(r->id, std::move(r));
  impl_->joinCrowd(ref);
}

void NavigationWorld::removeAgent(NavMeshAgent& agent) {
  if (!agent.record_) return;
  // The slot is released first, since erasing destroys the record that holds its index.
  impl_->leaveCrowd(*agent.record_);
  impl_->agents.erase(agent.record_->id);
  agent.record_ = nullptr;
}

void NavigationWorld::addObstacle(NavMeshObstacle& obstacle) {
  // A second add does nothing, so a component never has two records or two slots.
  if (obstacle.record_) return;
  auto r = std::make_unique<NavObstacleRecord>();
  r->obstacle = &obstacle;
  r->id = impl_->nextId++;
  obstacle.record_ = r.get();
  NavObstacleRecord& ref = *r;
  impl_->obstacles.emplace(r->id, std::move(r));
  impl_->joinCrowd(ref);
}

void NavigationWorld::removeObstacle(NavMeshObstacle& obstacle) {
  if (!obstacle.record_) return;
  impl_->leaveCrowd(*obstacle.record_);
  impl_->obstacles.erase(obstacle.record_->id);
  obstacle.record_ = nullptr;
}
