#pragma once
// Private: builds a tiled Detour mesh from triangles with Recast, and the process-wide cache of
// built meshes. Only the navigation folder includes this.
#include <memory>

#include "platform/navigation/nav_mesh.h"

class dtNavMesh;

// Null, with a log line, on bad input (no triangles, nothing walkable).
std::shared_ptr<const dtNavMesh> buildNavMesh(const NavMeshBuildInput& input);

namespace NavMeshCache {
// The mesh for this input: from the cache, or built and kept. cached tells which.
std::shared_ptr<const dtNavMesh> get(const NavMeshBuildInput& input, bool& cached);
int size();
void clear();
}  // namespace NavMeshCache
