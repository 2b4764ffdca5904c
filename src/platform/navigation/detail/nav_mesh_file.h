#pragma once
// Private: built navigation meshes kept on disk, one file per input hash, so a race scene
// loads its mesh instead of building it. A file is outside input: anything about it that does
// not add up (name, version, hash, sizes, checksum, indices) makes load() refuse it, and the
// caller builds again.
#include <cstdint>
#include <memory>
#include <string>

class dtNavMesh;

namespace NavMeshFile {
// The file in folder that holds the mesh of this input hash.
std::string pathFor(const std::string& folder, std::uint64_t inputHash);
// Writes through a temporary file and a rename, so a reader never sees half a file. Returns
// false, with a log line, when it cannot.
bool save(const dtNavMesh& mesh, std::uint64_t inputHash, const std::string& path);
// The stored mesh, or null: silently when there is no file, with a log line when it is refused.
std::shared_ptr<const dtNavMesh> load(const std::string& path, std::uint64_t inputHash);
}  // namespace NavMeshFile
