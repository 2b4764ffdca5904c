/*
 * Moves an object along a path by writing its transform directly. start() places it on the current
 * waypoint; update() then either advances the index or takes one step toward that waypoint.
 */
#include "race/waypoint_agent.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "race/path.h"

void WaypointAgent::start() {
  const std::string& name = gameObject().name();
  if (!path) {
    Debug::log("The WaypointAgent of \"" + name + "\" doesn't have any Path.\n"
               "- You need to create a new Path, then drag and drop into WaypointAgent Path field.\n"
               "- A Path is made by adding a Path component to a map object in the scene builder.");
    return;
  }
  if (!path->isValidWaypointIndex(currentWaypoint)) {
    Debug::log("The Path in WaypointAgent of \"" + name +
               "\" don't have any Waypoint. You can add more waypoints by select Path, and edit "
               "components of that Path");
    return;
  }
  transform().setPosition(path->waypointPosition(currentWaypoint));
}

void WaypointAgent::update() {
  if (!path) return;
  if (!isLooping && currentWaypoint == destinationWaypoint) return;
  const Vector3 position = transform().position();
  if (path->isReachWaypoint(position, currentWaypoint)) {
    // The modulo wraps the last waypoint to the first: with 4 waypoints, 3 is followed by 0.
    if (path->count() > 0) currentWaypoint = (currentWaypoint + 1) % path->count();
    return;
  }
  if (!path->isValidWaypointIndex(currentWaypoint)) return;
  const Vector3 toTarget = path->waypointPosition(currentWaypoint) - position;
  // velocity holds this frame's displacement, not a rate: speed 10 over 0.02 s gives 0.2 units.
  velocity = toTarget.normalized() * speed * Time::deltaTime();
  transform().setPosition(position + velocity);
  // A zero step has no direction to face, so the rotation is kept.
  if (velocity.sqrMagnitude() > 0) transform().setRotation(Quaternion::lookRotation(velocity));
}
