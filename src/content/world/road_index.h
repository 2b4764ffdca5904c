#pragma once
// Fast questions about where the roads and rivers are, for laying out the world around them:
// every centreline segment is filed in a grid of cells, so a query looks at a few segments
// instead of the whole lap. Distances are horizontal (world y ignored).
#include <limits>
#include <vector>

#include "content/data/map_data.h"

class RoadIndex {
 public:
  explicit RoadIndex(const MapData& map, float cellSize = 32.0f);

  struct Nearest {
    int road = -1;  // -1: no road within the radius asked
    float distance = std::numeric_limits<float>::infinity();  // to the centreline
    float s = 0;          // along that road
    float height = 0;     // road surface height there
    bool onBridge = false;
  };
  // The nearest centreline point of any road (or of every road but `except`) within radius.
  Nearest nearest(const Vector3& point, float radius, int except = -1) const;
  // The nearest point of one road within radius.
  Nearest nearestOf(const Vector3& point, float radius, int road) const;
  // Distance from the point to the nearest road's paved edge (negative on a road), or
  // +infinity when no road edge is within radius.
  float clearance(const Vector3& point, float radius) const;
  // Distance to the nearest river bank (negative in the water), +infinity without rivers.
  float riverClearance(const Vector3& point) const;
  // Water level of the nearest river (0 without rivers).
  float riverLevel(const Vector3& point) const;

  const MapData& map() const { return map_; }

 private:
  struct Segment {
    int road;
    int index;  // sample index of the segment's start
  };
  void file(int road, int index, const Vector3& a, const Vector3& b);
  template <class Accept>
  Nearest search(const Vector3& point, float radius, Accept accept) const;

  const MapData& map_;
  float cellSize_;
  std::vector<std::vector<Segment>> cells_;
  long minX_ = 0, minZ_ = 0, countX_ = 0, countZ_ = 0;
  std::vector<std::vector<bool>> bridge_;  // per road, per sample
};
