// The navigation components: settings, and the calls that reach their scene's crowd.
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/navigation/detail/navigation_impl.h"
#include "platform/navigation/navigation_world.h"

namespace {
// Each caller in this file tests the result for null before using it.
NavigationWorld* existingWorldOf(Component& c) { return c.gameObject().scene().findSystem<NavigationWorld>(); }

std::string describe(const Vector3& v) {
  char buf[96];
  std::snprintf(buf, sizeof(buf), "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}
}  // namespace

// [SECTION] NavMeshAgent

NavMeshAgent::~NavMeshAgent() = default;

// Snaps the target to the mesh, stores it in the record and asks the crowd for a path. The
// component's own destination_ changes only when both steps succeed.
bool NavMeshAgent::setDestination(const Vector3& target) {
  NavigationWorld* world = existingWorldOf(*this);
  const std::string who = "NavMeshAgent on " + gameObject().name();
  if (!world || !record_ || !isOnNavMesh()) {
    Debug::log(who + ": setDestination " + describe(target) + " refused, the agent is not on a navigation mesh");
    return false;
  }
  NavigationWorldImpl& w = world->impl();
  // Half extents of the search box grow with the agent but have a floor. Radius 0.5 and height 2
  // give 2 units sideways and 4 up and down; radius 1 gives 4 sideways.
  float ext[3] = {std::max(radius_ * 4, 2.0f), std::max(height_ * 2, 4.0f), std::max(radius_ * 4, 2.0f)};
  dtPolyRef ref;
  Vector3 onMesh;
  if (!w.nearest(target, ext, ref, onMesh)) {
    Debug::log(who + ": destination " + describe(target) + " is off the navigation mesh");
    return false;
  }
  // The record is filled in first because requestTarget() is handed nothing else to learn the
  // target from.
  record_->target = onMesh;
  record_->targetRef = ref;
  record_->hasTarget = true;
  if (!w.requestTarget(*record_)) {
    record_->hasTarget = false;
    Debug::log(who + ": destination " + describe(target) + " could not be planned");
    return false;
  }
  destination_ = onMesh;
  hasDestination_ = true;
  return true;
}

bool NavMeshAgent::hasPath() const { return record_ && record_->hasTarget; }

float NavMeshAgent::remainingDistance() const {
  if (!record_ || !hasDestination_) return 0.0f;
  NavigationWorld* world = existingWorldOf(const_cast<NavMeshAgent&>(*this));
  return world ? world->impl().remainingDistance(*record_) : 0.0f;
}

Vector3 NavMeshAgent::velocity() const {
  NavigationWorld* world = record_ ? existingWorldOf(const_cast<NavMeshAgent&>(*this)) : nullptr;
  const dtCrowdAgent* ag = world ? world->impl().crowdAgent(*record_) : nullptr;
  return ag ? Vector3(ag->vel[0], ag->vel[1], ag->vel[2]) : Vector3::zero();
}

// Having a crowd slot is not enough: Detour also has states for an agent that found no polygon and
// for one crossing an off-mesh link, and both count as false here.
bool NavMeshAgent::isOnNavMesh() const {
  NavigationWorld* world = record_ ? existingWorldOf(const_cast<NavMeshAgent&>(*this)) : nullptr;
  const dtCrowdAgent* ag = world ? world->impl().crowdAgent(*record_) : nullptr;
  return ag && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

// Only a flag changes. The record keeps its target, so resume() needs no new setDestination().
void NavMeshAgent::stop() { stopped_ = true; }
void NavMeshAgent::resume() { stopped_ = false; }

// Takes a point on the mesh, so the object goes baseOffset_ above it. The move comes before the
// crowd calls because joinCrowd() is given no position. The object stays moved even when the
// result is false.
bool NavMeshAgent::warp(const Vector3& position) {
  transform().setPosition(position + Vector3(0, baseOffset_, 0));
  NavigationWorld* world = existingWorldOf(*this);
  if (!world || !record_) return false;
  world->impl().leaveCrowd(*record_);
  world->impl().joinCrowd(*record_);
  return isOnNavMesh();
}

void NavMeshAgent::setSpeed(float s) { speed_ = std::max(s, 0.0f); }
void NavMeshAgent::setAcceleration(float a) { acceleration_ = std::max(a, 0.0f); }
// The floor of 0.01 turns zero and negative sizes into a small positive one.
void NavMeshAgent::setRadius(float r) { radius_ = std::max(r, 0.01f); }
void NavMeshAgent::setHeight(float h) { height_ = std::max(h, 0.01f); }

void NavMeshAgent::onEnable() { gameObject().scene().system<NavigationWorld>().addAgent(*this); }
void NavMeshAgent::onDisable() {
  if (NavigationWorld* w = existingWorldOf(*this)) w->removeAgent(*this);
}
// Shares the removal with onDisable(), so removeAgent() has to accept an agent that an earlier
// disable already took out.
void NavMeshAgent::onDestroy() { onDisable(); }

// [SECTION] NavMeshObstacle

NavMeshObstacle::~NavMeshObstacle() = default;

void NavMeshObstacle::onEnable() { gameObject().scene().system<NavigationWorld>().addObstacle(*this); }
void NavMeshObstacle::onDisable() {
  if (NavigationWorld* w = existingWorldOf(*this)) w->removeObstacle(*this);
}
void NavMeshObstacle::onDestroy() { onDisable(); }
