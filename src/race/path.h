#pragma once
// A closed loop of waypoints laid along a track. Progress along a race is measured on these:
// a car reaches a waypoint within its radius, heads for the next (the last wraps to the
// first), and its remaining distance runs forward along the loop over the laps left.
#include <limits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "race/waypoint.h"
#include "vehicles/waypoint_loop.h"

class Path : public Component, public WaypointLoop {
 public:
  Color color = Color::white();  // editor drawing only
  float defaultRadius = 1;
  std::vector<Waypoint> waypointList;  // driving order; after the last comes the first

  int count() const override { return static_cast<int>(waypointList.size()); }
  bool isValidWaypointIndex(int index) const override { return index >= 0 && index < count(); }
  // False for an invalid index.
  bool isReachWaypoint(const Vector3& position, int waypointIndex) const override;
  bool isReachWaypoint(const Vector3& position, int waypointIndex, float customRadius) const;
  int getNextWaypoint(int index) const;
  int getPreviousWaypoint(int index) const;
  // Position of a waypoint; the origin for an invalid index.
  Vector3 waypointPosition(int index) const override;
  float getPathLength() const;
  // Forward along the loop from start to destination, plus numberRace whole loops (may be 0
  // or negative). Logs "Invalid waypoint index" and returns 0 for an index out of range.
  float getDistance(int start, int destination, int numberRace) const;

  // Reading resets an invalid selection to 0 first; writing stores the value unchecked.
  int SelectedWaypoint();
  void setSelectedWaypoint(int value) { selectedWaypoint = value; }
  // Editing around the selected waypoint (path layout tools).
  void insert();
  void remove();  // the "delete" operation; delete is a C++ keyword

 private:
  // Every car asks for its remaining distance every frame. The loop sums are kept with the
  // layout they were summed over and summed again once it changes; a kept sum is the same
  // float the loop would give, so races do not depend on what was asked before.
  struct DistanceMemo {
    std::vector<unsigned char> layout;  // the waypoints' bytes, compared whole
    float pathLength = 0;
    int destination = -1;
    std::vector<float> fromStart;  // NaN until asked
  };
  DistanceMemo& memoFor(int destination) const;
  float sumAlongLoop(size_t start, size_t destination) const;

  int selectedWaypoint = 0;
  mutable DistanceMemo memo_;
};
