/*
 * Answers reach, neighbour and distance questions about a closed waypoint loop, and edits it
 * around a selected waypoint. Distance queries go through a memo that holds the sums for one
 * destination at a time and is rebuilt when the waypoints change.
 */
#include "race/path.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

bool Path::isReachWaypoint(const Vector3& position, int waypointIndex) const {
  if (!isValidWaypointIndex(waypointIndex)) return false;
  const Waypoint& w = waypointList[static_cast<size_t>(waypointIndex)];
  return w.isReachWaypoint(position, w.useDefault ? defaultRadius : w.radius);
}

bool Path::isReachWaypoint(const Vector3& position, int waypointIndex, float customRadius) const {
  if (!isValidWaypointIndex(waypointIndex)) return false;
  return waypointList[static_cast<size_t>(waypointIndex)].isReachWaypoint(position, customRadius);
}

int Path::getNextWaypoint(int index) const {
  const int n = count();
  if (n == 0) return 0;
  const int next = (index + 1) % n;
  // % keeps the sign in C++: with 5 waypoints, index -3 gives -2, which becomes 3, while index 4
  // gives 0.
  return next < 0 ? next + n : next;
}

int Path::getPreviousWaypoint(int index) const {
  // Only index 0 wraps; on an empty path it gives -1.
  if (index == 0) return count() - 1;
  return index - 1;
}

Vector3 Path::waypointPosition(int index) const {
  return isValidWaypointIndex(index) ? waypointList[static_cast<size_t>(index)].waypointPos : Vector3::zero();
}

namespace {
float segment(const std::vector<Waypoint>& list, size_t a, size_t b) {
  return Vector3::distance(list[a].waypointPos, list[b].waypointPos);
}
}  // namespace

float Path::getPathLength() const {
  const size_t n = waypointList.size();
  if (n < 2) return 0;
  float sum = 0;
  for (size_t i = 0; i + 1 < n; ++i) sum += segment(waypointList, i, i + 1);
  // Adds the closing segment, so two waypoints 10 apart give a length of 20.
  return sum + segment(waypointList, n - 1, 0);
}

float Path::sumAlongLoop(size_t s, size_t d) const {
  const size_t n = waypointList.size();
  float sum = 0;
  if (s <= d) {
    for (size_t i = s; i < d; ++i) sum += segment(waypointList, i, i + 1);
  } else {
    // The way wraps past the end. With 4 waypoints, from 3 to 1, this adds 0-1, the next loop adds
    // nothing, and the closing segment adds 3-0.
    for (size_t i = 0; i < d; ++i) sum += segment(waypointList, i, i + 1);
    for (size_t i = s; i + 1 < n; ++i) sum += segment(waypointList, i, i + 1);
    sum += segment(waypointList, n - 1, 0);
  }
  return sum;
}

Path::DistanceMemo& Path::memoFor(int destination) const {
  static_assert(std::is_trivially_copyable_v<Waypoint>);
  const size_t n = waypointList.size();
  const size_t bytes = n * sizeof(Waypoint);
  const auto* now = reinterpret_cast<const unsigned char*>(waypointList.data());
  // Bytes, not values: equal bytes are surely the same layout; anything else sums again.
  if (memo_.layout.size() != bytes || (bytes > 0 && std::memcmp(memo_.layout.data(), now, bytes) != 0)) {
    memo_.layout.assign(now, now + bytes);
    memo_.pathLength = getPathLength();
    // No valid destination is -1, so this forces the refill below even when the same destination
    // is asked for again; otherwise sums of the old layout would survive.
    memo_.destination = -1;
  }
  if (memo_.destination != destination) {
    memo_.destination = destination;
    memo_.fromStart.assign(n, std::numeric_limits<float>::quiet_NaN());
  }
  return memo_;
}

float Path::getDistance(int start, int destination, int numberRace) const {
  if (!isValidWaypointIndex(start) || !isValidWaypointIndex(destination)) {
    Debug::log("Invalid waypoint index");
    return 0;
  }
  DistanceMemo& memo = memoFor(destination);
  float& sum = memo.fromStart[static_cast<size_t>(start)];
  if (std::isnan(sum)) sum = sumAlongLoop(static_cast<size_t>(start), static_cast<size_t>(destination));
  // With a sum of 30 and a loop of 100, numberRace 2 gives 230 and -1 gives -70.
  return sum + static_cast<float>(numberRace) * memo.pathLength;
}

int Path::SelectedWaypoint() {
  if (!isValidWaypointIndex(selectedWaypoint)) selectedWaypoint = 0;
  return selectedWaypoint;
}

void Path::insert() {
  if (!isValidWaypointIndex(selectedWaypoint)) {
    selectedWaypoint = 0;
    if (waypointList.empty()) waypointList = {Waypoint(transform().position())};
    return;
  }
  const auto at = static_cast<size_t>(selectedWaypoint);
  // Built before the insert, which may move the list's storage. The new waypoint takes the
  // selected index and the old one shifts up by one.
  Waypoint added(waypointList[at].waypointPos + Vector3{-1, 0, -1});
  waypointList.insert(waypointList.begin() + static_cast<std::ptrdiff_t>(at), added);
}

void Path::remove() {
  if (!isValidWaypointIndex(selectedWaypoint)) {
    selectedWaypoint = 0;
    return;
  }
  // Removing the final entry leaves the selection one past the end; the next edit or
  // SelectedWaypoint call resets it to 0.
  waypointList.erase(waypointList.begin() + selectedWaypoint);
}
