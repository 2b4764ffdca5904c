#pragma once
// Private: builds a tiled Detour mesh from triangles with Recast, and the process-wide cache of
// built meshes. Only the navigation folder includes this.
#include <memory>
#include <string>

#include "platform/navigation/nav_mesh.h"

class dtNavMesh;

// Null, with a log line, on bad input (no triangles, nothing walkable).
std::shared_ptr<const dtNavMesh> buildNavMesh(const NavMeshBuildInput& input);

namespace NavMeshCache {
// The mesh for this input: from memory, else from the folder on disk, else built (and written
// there). source tells which.
enum class Source { Built, Memory, Disk };
std::shared_ptr<const dtNavMesh> get(const NavMeshBuildInput& input, Source& source);
// Empty (the default) keeps meshes in memory only.
void setFolder(std::string path);
int size();
void clear();
}  // namespace NavMeshCache
