// File layout, little-endian as written by this machine:
//   magic "C6NAVMSH", u32 format, u64 input hash, u64 checksum of the rest,
//   f32 orig[3], f32 tile width, f32 tile height, i32 max tiles, i32 max polys, u32 tile count,
//   then per tile: u32 size and the tile's Detour data.
#include "platform/navigation/detail/nav_mesh_file.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace {

// A plain array without a terminating zero, so sizeof is exactly the eight bytes written and
// compared.
constexpr char kMagic[8] = {'C', '6', 'N', 'A', 'V', 'M', 'S', 'H'};
// Bumped whenever the builder or the layout changes; Detour's own tile version is part of it.
constexpr std::uint32_t kFormat = 1u << 16 | static_cast<std::uint32_t>(DT_NAVMESH_VERSION);
// A circuit's mesh is a few megabytes; anything far larger is not ours.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;
// Limits the tile table that init() allocates from a number read out of the file.
constexpr std::uint32_t kMaxTiles = 1u << 20;

// Used as the checksum of everything after the header. Changing it makes existing files fail as
// damaged, so kFormat should change along with it.
std::uint64_t fnv1a(const std::uint8_t* data, size_t n) {
  std::uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i < n; ++i) {
    h ^= data[i];
    h *= 1099511628211ull;
  }
  return h;
}

// Copies the value's bytes as they lie in memory, so T must be trivially copyable and
// Reader::get() must read back the same type.
template <class T>
void put(std::vector<std::uint8_t>& out, const T& v) {
  // resize + memcpy rather than insert: GCC 12 at -O3 misreads the insert's growth as an overflow.
  const size_t at = out.size();
  out.resize(at + sizeof(T));
  std::memcpy(out.data() + at, &v, sizeof(T));
}

// Reads values off a byte range; every read past the end fails and stays failed.
struct Reader {
  const std::uint8_t* at;
  const std::uint8_t* end;
  bool ok = true;
  template <class T>
  T get() {
    T v{};
    // A failed read returns zero and leaves the position alone, so a caller may make several reads
    // and test ok once afterwards.
    if (!ok || static_cast<size_t>(end - at) < sizeof(T)) {
      ok = false;
      return v;
    }
    std::memcpy(&v, at, sizeof(T));
    at += sizeof(T);
    return v;
  }
};

// Rounds up to a multiple of 4, as Detour pads each section of a tile: 13 becomes 16 and 16 stays
// 16.
int align4(int n) { return (n + 3) & ~3; }

// Whether a tile's counts describe exactly its bytes and its indices stay inside its arrays,
// so Detour never reads outside the tile.
bool tileAddsUp(const std::uint8_t* data, int size) {
  if (size < static_cast<int>(sizeof(dtMeshHeader))) return false;
  dtMeshHeader h;
  // Copied out because a tile can start at any offset in the file buffer, which may not suit the
  // struct's alignment.
  std::memcpy(&h, data, sizeof(h));
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return false;
  // Capping each count at 2^24 keeps the int products below from overflowing; 12 bytes times that
  // is about 201 million.
  const int counts[] = {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                        h.detailTriCount, h.bvNodeCount, h.offMeshConCount, h.offMeshBase};
  for (int c : counts)
    if (c < 0 || c > (1 << 24)) return false;
  // The terms follow the section order of a Detour tile: header, vertices, polygons, links, detail
  // meshes, detail vertices, detail triangles, tree nodes, off-mesh connections. The pointer p
  // below steps through the same order, so the two must change together.
  const long long expected = static_cast<long long>(align4(sizeof(dtMeshHeader))) + align4(12 * h.vertCount) +
                             align4(static_cast<int>(sizeof(dtPoly)) * h.polyCount) +
                             align4(static_cast<int>(sizeof(dtLink)) * h.maxLinkCount) +
                             align4(static_cast<int>(sizeof(dtPolyDetail)) * h.detailMeshCount) +
                             align4(12 * h.detailVertCount) + align4(4 * h.detailTriCount) +
                             align4(static_cast<int>(sizeof(dtBVNode)) * h.bvNodeCount) +
                             align4(static_cast<int>(sizeof(dtOffMeshConnection)) * h.offMeshConCount);
  if (expected != size) return false;
  // Detail mesh i is checked against polygon i further down, so there must not be more detail
  // meshes than polygons.
  if (h.offMeshBase + h.offMeshConCount > h.polyCount || h.detailMeshCount > h.polyCount) return false;
  for (float v : {h.bmin[0], h.bmin[1], h.bmin[2], h.bmax[0], h.bmax[1], h.bmax[2], h.bvQuantFactor})
    if (!std::isfinite(v)) return false;

  const std::uint8_t* p = data + align4(sizeof(dtMeshHeader)) + align4(12 * h.vertCount);
  std::vector<dtPoly> polys(static_cast<size_t>(h.polyCount));
  if (!polys.empty()) std::memcpy(polys.data(), p, polys.size() * sizeof(dtPoly));
  // Steps over the polygons and the links to reach the detail meshes.
  p += align4(static_cast<int>(sizeof(dtPoly)) * h.polyCount) + align4(static_cast<int>(sizeof(dtLink)) * h.maxLinkCount);
  for (const dtPoly& poly : polys) {
    if (poly.vertCount > DT_VERTS_PER_POLYGON) return false;
    for (int i = 0; i < poly.vertCount; ++i)
      if (poly.verts[i] >= h.vertCount) return false;
  }
  std::vector<dtPolyDetail> details(static_cast<size_t>(h.detailMeshCount));
  if (!details.empty()) std::memcpy(details.data(), p, details.size() * sizeof(dtPolyDetail));
  p += align4(static_cast<int>(sizeof(dtPolyDetail)) * h.detailMeshCount) + align4(12 * h.detailVertCount);
  const std::uint8_t* tris = p;
  for (size_t i = 0; i < details.size(); ++i) {
    const dtPolyDetail& d = details[i];
    if (static_cast<long long>(d.vertBase) + d.vertCount > h.detailVertCount ||
        static_cast<long long>(d.triBase) + d.triCount > h.detailTriCount)
      return false;
    // Detail triangles number the polygon's own corners first and its extra detail vertices after
    // them. With 4 corners and 2 extra vertices, 0 to 5 are valid. Each triangle takes four bytes,
    // the last holding edge flags, so only three are tested.
    const int corners = polys[i].vertCount + d.vertCount;
    for (unsigned t = d.triBase; t < d.triBase + d.triCount; ++t)
      for (int k = 0; k < 3; ++k)
        if (tris[t * 4 + static_cast<unsigned>(k)] >= corners) return false;
  }
  p += align4(4 * h.detailTriCount) + align4(static_cast<int>(sizeof(dtBVNode)) * h.bvNodeCount);
  for (int i = 0; i < h.offMeshConCount; ++i) {
    dtOffMeshConnection c;
    std::memcpy(&c, p + static_cast<size_t>(i) * sizeof(c), sizeof(c));
    // Off-mesh connections own the polygons from offMeshBase on, one each, so their polygon index
    // must fall in that range.
    if (c.poly < h.offMeshBase || c.poly >= h.offMeshBase + h.offMeshConCount) return false;
  }
  return true;
}

// Gives load() one way to log a reason and return null, which makes the cache build the mesh.
std::shared_ptr<const dtNavMesh> refuse(const std::string& path, const char* why) {
  Debug::log("navigation mesh cache " + path + ": " + why + "; building it again");
  return nullptr;
}

}  // namespace

namespace NavMeshFile {

// The hash is padded to 16 hex digits, so 255 gives navmesh-00000000000000ff.bin. That name has 28
// characters and fits the buffer.
std::string pathFor(const std::string& folder, std::uint64_t inputHash) {
  char name[40];
  std::snprintf(name, sizeof(name), "navmesh-%016llx.bin", static_cast<unsigned long long>(inputHash));
  return (std::filesystem::path(folder) / name).string();
}

// Puts the body together first because the header in front of it carries its checksum.
bool save(const dtNavMesh& mesh, std::uint64_t inputHash, const std::string& path) {
  std::vector<std::uint8_t> body;
  const dtNavMeshParams* params = mesh.getParams();
  for (float v : {params->orig[0], params->orig[1], params->orig[2], params->tileWidth, params->tileHeight}) put(body, v);
  put(body, static_cast<std::int32_t>(params->maxTiles));
  put(body, static_cast<std::int32_t>(params->maxPolys));
  std::uint32_t tiles = 0;
  // Counts with the same test that the writing loop uses. If the two differed, load() would expect
  // the wrong number of tiles and refuse the file.
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (tile && tile->header && tile->dataSize > 0) tiles++;
  }
  put(body, tiles);
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (!tile || !tile->header || tile->dataSize <= 0) continue;
    put(body, static_cast<std::uint32_t>(tile->dataSize));
    body.insert(body.end(), tile->data, tile->data + tile->dataSize);
  }
  std::vector<std::uint8_t> file(kMagic, kMagic + sizeof(kMagic));
  put(file, kFormat);
  put(file, inputHash);
  put(file, fnv1a(body.data(), body.size()));
  file.insert(file.end(), body.begin(), body.end());

  std::error_code ec;
  const std::filesystem::path target(path);
  // The error is not tested here; without the folder, opening the temporary file below fails and
  // is reported.
  std::filesystem::create_directories(target.parent_path(), ec);
  // Named for this process: two games building the same mesh never write into one file.
  const std::filesystem::path temporary = target.string() + "." + std::to_string(getpid()) + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out) {
      Debug::log("navigation mesh cache: cannot write " + temporary.string());
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  // The block above has closed the stream by now, so its buffer is flushed before the file takes
  // its final name.
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    Debug::log("navigation mesh cache: cannot write " + path + ": " + ec.message());
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

// Checks size, header and checksum before using any value, then rebuilds the mesh tile by tile. A
// refusal part way drops the shared_ptr, which frees the mesh with the tiles it already took.
std::shared_ptr<const dtNavMesh> load(const std::string& path, std::uint64_t inputHash) {
  std::error_code ec;
  // Doubles as the test for a file being there, so an ordinary first run ends here without a log
  // line.
  const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
  if (ec) return nullptr;  // not cached yet
  if (bytes > kMaxFileBytes) return refuse(path, "too large");
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Reader r{file.data(), file.data() + file.size()};
  char magic[sizeof(kMagic)];
  for (char& c : magic) c = r.get<char>();
  if (!r.ok || std::memcmp(magic, kMagic, sizeof(kMagic)) != 0) return refuse(path, "not a navigation mesh file");
  if (r.get<std::uint32_t>() != kFormat) return refuse(path, "made by another version");
  if (r.get<std::uint64_t>() != inputHash) return refuse(path, "made from other input");
  const std::uint64_t checksum = r.get<std::uint64_t>();
  // The checksum covers all bytes after itself, which is where the reader now stands.
  if (!r.ok || checksum != fnv1a(r.at, static_cast<size_t>(r.end - r.at))) return refuse(path, "damaged");

  dtNavMeshParams params{};
  // These reads must keep the order in which save() writes the fields.
  for (float* v : {&params.orig[0], &params.orig[1], &params.orig[2], &params.tileWidth, &params.tileHeight}) *v = r.get<float>();
  params.maxTiles = r.get<std::int32_t>();
  params.maxPolys = r.get<std::int32_t>();
  const auto tiles = r.get<std::uint32_t>();
  for (float v : {params.orig[0], params.orig[1], params.orig[2]})
    if (!std::isfinite(v)) return refuse(path, "damaged");
  // Written as !(x > 0) so that NaN fails too, which x <= 0 would let through.
  if (!r.ok || !(params.tileWidth > 0) || !(params.tileHeight > 0) || !std::isfinite(params.tileWidth) ||
      !std::isfinite(params.tileHeight) || params.maxTiles <= 0 || static_cast<std::uint32_t>(params.maxTiles) > kMaxTiles ||
      params.maxPolys <= 0 || tiles == 0 || tiles > static_cast<std::uint32_t>(params.maxTiles))
    return refuse(path, "damaged");

  std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), [](dtNavMesh* m) { dtFreeNavMesh(m); });
  if (!mesh || dtStatusFailed(mesh->init(&params))) return refuse(path, "damaged");
  for (std::uint32_t i = 0; i < tiles; ++i) {
    const auto size = r.get<std::uint32_t>();
    // The size is compared with the bytes left before tileAddsUp() reads them. The limit on file
    // size also means it fits an int.
    if (!r.ok || size > static_cast<size_t>(r.end - r.at) || !tileAddsUp(r.at, static_cast<int>(size)))
      return refuse(path, "damaged");
    // Each tile gets its own copy from dtAlloc, since the mesh later frees it with dtFree and the
    // file buffer ends with this call.
    auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    if (!data) return refuse(path, "out of memory");
    std::memcpy(data, r.at, size);
    r.at += size;
    if (dtStatusFailed(mesh->addTile(data, static_cast<int>(size), DT_TILE_FREE_DATA, 0, nullptr))) {
      // A refused tile still belongs to this function, so the mesh's deleter would not free it.
      dtFree(data);
      return refuse(path, "damaged");
    }
  }
  // Bytes left over mean that the tile count and the contents disagree.
  if (r.at != r.end) return refuse(path, "damaged");
  return mesh;
}

}  // namespace NavMeshFile
