#pragma once
// Input of a navigation mesh build: walkable triangles in world space and the size of the
// agents that will walk them. The mesh is tiled, so a 4 km circuit builds in a fraction of a
// second; cellSize 0 picks one from the agent radius and the extent.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

struct NavMeshBuildSettings {
  float agentRadius = 0.5f;   // units; the mesh keeps this far from walls and edges
  float agentHeight = 2.0f;   // units of clearance
  float agentClimb = 0.6f;    // highest step an agent walks up, units
  float agentSlope = 45.0f;   // steepest walkable slope, degrees
  float cellSize = 0.0f;      // horizontal voxel size, units; 0 = automatic
  int tileSizeCells = 64;     // tile edge in cells
};

struct NavMeshBuildInput {
  std::vector<Vector3> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
  NavMeshBuildSettings settings;

  // Identifies the input for the process-wide cache of built meshes.
  std::uint64_t hash() const;
};
