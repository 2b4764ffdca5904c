#pragma once
// Private: the bounding volume trees of triangle mesh colliders, kept for the process and on
// disk, one file per hash of the triangles, so a race scene loads its world's trees instead
// of building them. A file is outside input: anything about it that does not add up (name,
// version, hash, size, checksum, node links, triangle numbers) makes it refused, and the tree
// is built again. A loaded tree is the one that was built, so rays hit exactly the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class btOptimizedBvh;
class btStridingMeshInterface;
class btVector3;

namespace BvhCache {
// The tree of these triangles (three vertex floats, three indices each; the same data as
// mesh), quantized over the box aabbMin..aabbMax. Shared: the shape must not own it.
std::shared_ptr<btOptimizedBvh> get(btStridingMeshInterface& mesh, const std::vector<float>& vertices,
                                    const std::vector<int>& indices, const btVector3& aabbMin,
                                    const btVector3& aabbMax);
// The checksum a file carries of the tree's bytes after its header.
std::uint64_t checksum(const void* tree, size_t bytes);
// Where the files go; empty keeps trees for the process only.
void setFolder(std::string folder);
// Trees kept for the process (tests).
int size();
void clear();
}  // namespace BvhCache
