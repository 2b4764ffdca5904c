// Tiled Recast build: the triangles are bucketed into square tiles and each tile that has any
// is voxelised, eroded by the agent radius, split into regions and turned into polygons. Only
// tiles under the road cost anything, so a long thin circuit builds quickly whatever its extent.
#include "platform/navigation/detail/nav_mesh_builder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/navigation/detail/nav_mesh_file.h"

namespace {

// Polygons are walkable ground, all of one kind.
constexpr unsigned short kWalkFlag = 1;
// Cells along the longest side are capped so a huge flat ground still builds in bounded time.
constexpr float kMaxCellsPerSide = 16384.0f;
// Equal to Detour's DT_VERTS_PER_POLYGON; dtCreateNavMeshData refuses polygons with more.
constexpr int kMaxVertsPerPoly = 6;
// Meshes kept in memory. The one unused for longest goes first, and a scene still holding its
// shared_ptr keeps it alive.
constexpr int kCacheCapacity = 8;
// Bumped whenever a change here makes the same input build a different mesh.
constexpr int kBuilderVersion = 1;

// Recast reports its failures through its context; they go to the debug log.
class LogContext : public rcContext {
 public:
  // True switches logging on; without it rcContext would not pass messages to doLog.
  LogContext() : rcContext(true) {}

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category == RC_LOG_ERROR) Debug::log("NavMesh build: " + std::string(msg, static_cast<size_t>(len)));
  }
};

// verts holds the whole input vertex list, so input indices stay valid in tris, while the bounds
// cover only vertices that a kept triangle uses.
struct Geometry {
  std::vector<float> verts;  // x, y, z
  std::vector<int> tris;     // three per triangle
  float bmin[3], bmax[3];
};

// Sizes derived once and shared by all tiles. cs, ch and tileWorld are world units, the walkable
// heights and radius are whole cells, and settings keeps the agent sizes in units for Detour.
struct Config {
  float cs, ch;
  int tileSize;       // cells
  int border;         // cells
  int walkableHeight, walkableClimb, walkableRadius;
  float walkableSlope;
  float tileWorld;
  int tilesX, tilesZ;
  NavMeshBuildSettings settings;
};

// Owns the intermediate results of one tile, so each early return in buildTile() releases whatever
// was made so far. Recast's free functions accept null.
struct RecastTile {
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* chf = nullptr;
  rcContourSet* cset = nullptr;
  rcPolyMesh* pmesh = nullptr;
  rcPolyMeshDetail* dmesh = nullptr;
  ~RecastTile() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  }
};

// A packed tile in Detour's memory. It has no destructor: the buffer passes to the mesh when
// addTile() succeeds and must go to dtFree otherwise.
struct TileData {
  unsigned char* data = nullptr;
  int size = 0;
};

// Runs the Recast steps for one grid tile and packs the result for Detour. Empty data comes back
// both when the tile has nothing walkable and when a step fails, so one bad tile leaves a gap and
// does not stop the build.
TileData buildTile(LogContext& ctx, const Geometry& geo, const Config& cfg, const std::vector<int>& triIds, int tx,
                   int tz) {
  TileData out;
  if (triIds.empty()) return out;
  rcConfig rc{};
  rc.cs = cfg.cs;
  rc.ch = cfg.ch;
  rc.walkableSlopeAngle = cfg.walkableSlope;
  rc.walkableHeight = cfg.walkableHeight;
  rc.walkableClimb = cfg.walkableClimb;
  rc.walkableRadius = cfg.walkableRadius;
  // Recast wants cells here: 12 units at a cell size of 0.25 are 48 cells.
  rc.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  rc.maxSimplificationError = 1.3f;
  // Areas are in cells. At a cell size of 0.25, regions under 64 cells (4 square units) are
  // dropped, and those under 400 cells (25 square units) are merged into neighbours where
  // possible.
  rc.minRegionArea = 8 * 8;
  rc.mergeRegionArea = 20 * 20;
  rc.maxVertsPerPoly = kMaxVertsPerPoly;
  rc.tileSize = cfg.tileSize;
  rc.borderSize = cfg.border;
  // The border lies on both sides: 64 cells with a border of 5 make a field 74 cells wide.
  rc.width = cfg.tileSize + cfg.border * 2;
  rc.height = cfg.tileSize + cfg.border * 2;
  rc.detailSampleDist = cfg.cs * 6.0f;
  rc.detailSampleMaxError = cfg.ch;
  // The box reaches past the tile by the border so that erosion and regions near the edge see the
  // neighbour's ground. Without it each tile edge would be treated as a drop and adjoining tiles
  // would not connect.
  rc.bmin[0] = geo.bmin[0] + tx * cfg.tileWorld - cfg.border * cfg.cs;
  rc.bmin[1] = geo.bmin[1];
  rc.bmin[2] = geo.bmin[2] + tz * cfg.tileWorld - cfg.border * cfg.cs;
  rc.bmax[0] = geo.bmin[0] + (tx + 1) * cfg.tileWorld + cfg.border * cfg.cs;
  rc.bmax[1] = geo.bmax[1];
  rc.bmax[2] = geo.bmin[2] + (tz + 1) * cfg.tileWorld + cfg.border * cfg.cs;

  RecastTile t;
  t.solid = rcAllocHeightfield();
  if (!t.solid || !rcCreateHeightfield(&ctx, *t.solid, rc.width, rc.height, rc.bmin, rc.bmax, rc.cs, rc.ch)) return out;
  std::vector<int> tris;
  tris.reserve(triIds.size() * 3);
  for (int id : triIds) tris.insert(tris.end(), geo.tris.begin() + id * 3, geo.tris.begin() + id * 3 + 3);
  int ntris = static_cast<int>(triIds.size());
  int nverts = static_cast<int>(geo.verts.size() / 3);
  // Zero is Recast's unwalkable area. Marking only raises triangles below the slope limit, so
  // steep ones are still rasterised and act as obstacles.
  std::vector<unsigned char> areas(triIds.size(), 0);
  rcMarkWalkableTriangles(&ctx, rc.walkableSlopeAngle, geo.verts.data(), nverts, tris.data(), ntris, areas.data());
  if (!rcRasterizeTriangles(&ctx, geo.verts.data(), nverts, tris.data(), areas.data(), ntris, *t.solid, rc.walkableClimb))
    return out;
  // The filters run on the solid field because the compact one keeps only walkable spans. The
  // first lets agents step onto low kerbs, the others remove ledges and places without headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, rc.walkableClimb, *t.solid);
  rcFilterLedgeSpans(&ctx, rc.walkableHeight, rc.walkableClimb, *t.solid);
  rcFilterWalkableLowHeightSpans(&ctx, rc.walkableHeight, *t.solid);
  t.chf = rcAllocCompactHeightfield();
  if (!t.chf || !rcBuildCompactHeightfield(&ctx, rc.walkableHeight, rc.walkableClimb, *t.solid, *t.chf)) return out;
  // Shrinking the ground by the agent radius lets Detour treat the agent as a point. It must come
  // before the regions, which are cut from what is left.
  if (!rcErodeWalkableArea(&ctx, rc.walkableRadius, *t.chf)) return out;
  // rcBuildRegions grows its regions from this distance field and needs it built first.
  if (!rcBuildDistanceField(&ctx, *t.chf)) return out;
  if (!rcBuildRegions(&ctx, *t.chf, rc.borderSize, rc.minRegionArea, rc.mergeRegionArea)) return out;
  t.cset = rcAllocContourSet();
  if (!t.cset || !rcBuildContours(&ctx, *t.chf, rc.maxSimplificationError, rc.maxEdgeLen, *t.cset)) return out;
  if (t.cset->nconts == 0) return out;
  t.pmesh = rcAllocPolyMesh();
  if (!t.pmesh || !rcBuildPolyMesh(&ctx, *t.cset, rc.maxVertsPerPoly, *t.pmesh)) return out;
  t.dmesh = rcAllocPolyMeshDetail();
  if (!t.dmesh || !rcBuildPolyMeshDetail(&ctx, *t.pmesh, *t.chf, rc.detailSampleDist, rc.detailSampleMaxError, *t.dmesh))
    return out;
  if (t.pmesh->npolys == 0) return out;
  // rcBuildPolyMesh leaves the flags at zero, and a Detour filter passes only polygons that share
  // a flag with it, so unflagged ground could not be walked.
  for (int i = 0; i < t.pmesh->npolys; ++i) {
    if (t.pmesh->areas[i] == RC_WALKABLE_AREA) t.pmesh->flags[i] = kWalkFlag;
  }

  dtNavMeshCreateParams p;
  // Zeroing leaves the off-mesh connection fields empty, which packs the tile without links.
  std::memset(&p, 0, sizeof(p));
  p.verts = t.pmesh->verts;
  p.vertCount = t.pmesh->nverts;
  p.polys = t.pmesh->polys;
  p.polyAreas = t.pmesh->areas;
  p.polyFlags = t.pmesh->flags;
  p.polyCount = t.pmesh->npolys;
  p.nvp = t.pmesh->nvp;
  p.detailMeshes = t.dmesh->meshes;
  p.detailVerts = t.dmesh->verts;
  p.detailVertsCount = t.dmesh->nverts;
  p.detailTris = t.dmesh->tris;
  p.detailTriCount = t.dmesh->ntris;
  // World units here, unlike the cell counts given to Recast above.
  p.walkableHeight = cfg.settings.agentHeight;
  p.walkableRadius = cfg.settings.agentRadius;
  p.walkableClimb = cfg.settings.agentClimb;
  p.tileX = tx;
  // Detour's second grid axis is called y but runs along world z.
  p.tileY = tz;
  p.tileLayer = 0;
  rcVcopy(p.bmin, t.pmesh->bmin);
  rcVcopy(p.bmax, t.pmesh->bmax);
  p.cs = rc.cs;
  p.ch = rc.ch;
  p.buildBvTree = true;
  if (!dtCreateNavMeshData(&p, &out.data, &out.size)) {
    Debug::log("NavMesh build: tile " + std::to_string(tx) + "," + std::to_string(tz) + " could not be packed");
    out = {};
  }
  return out;
}

bool finite3(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Checks and copies the input; false (logged) when nothing usable is left.
bool prepare(const NavMeshBuildInput& in, Geometry& geo) {
  size_t bad = 0;
  // Stops before an incomplete triple: 7 indices give two triangles and the last index is dropped.
  // The finite test matters because a NaN or infinite corner would spoil the bounds and every tile
  // index derived from them.
  for (size_t i = 0; i + 2 < in.indices.size(); i += 3) {
    bool ok = true;
    for (int k = 0; k < 3; ++k) ok = ok && in.indices[i + k] < in.vertices.size() && finite3(in.vertices[in.indices[i + k]]);
    if (!ok) {
      bad++;
      continue;
    }
    for (int k = 0; k < 3; ++k) geo.tris.push_back(static_cast<int>(in.indices[i + k]));
  }
  if (bad) Debug::log("NavMesh build: " + std::to_string(bad) + " triangles with bad indices or coordinates skipped");
  if (in.indices.size() % 3 != 0) Debug::log("NavMesh build: index count is not a multiple of three; the rest is ignored");
  if (geo.tris.empty()) {
    Debug::log("NavMesh build: no triangles to build a navigation mesh from");
    return false;
  }
  geo.verts.reserve(in.vertices.size() * 3);
  // Unused vertices are copied too, since leaving them out would shift the indices in geo.tris.
  for (const Vector3& v : in.vertices) geo.verts.insert(geo.verts.end(), {v.x, v.y, v.z});
  // Bounds of the used vertices only.
  for (int k = 0; k < 3; ++k) {
    geo.bmin[k] = 1e30f;
    geo.bmax[k] = -1e30f;
  }
  for (int id : geo.tris)
    for (int k = 0; k < 3; ++k) {
      geo.bmin[k] = std::min(geo.bmin[k], geo.verts[static_cast<size_t>(id) * 3 + k]);
      geo.bmax[k] = std::max(geo.bmax[k], geo.verts[static_cast<size_t>(id) * 3 + k]);
    }
  return true;
}

// Turns settings into cells. The defaults give cells of 0.25 by 0.125 high, height 16, climb 4
// (4.8 rounded down), radius 2, border 5 and tiles of 16 units. Height and radius round up and
// climb rounds down, so rounding never lets an agent go where its real size would not.
Config configure(const NavMeshBuildSettings& s, const Geometry& geo) {
  Config c;
  c.settings = s;
  c.settings.agentRadius = std::max(s.agentRadius, 0.0f);
  c.settings.agentHeight = std::max(s.agentHeight, 0.1f);
  c.settings.agentClimb = std::max(s.agentClimb, 0.0f);
  float extent = std::max(geo.bmax[0] - geo.bmin[0], geo.bmax[2] - geo.bmin[2]);
  float cs = s.cellSize > 0 ? s.cellSize : std::max(c.settings.agentRadius / 2.0f, 0.1f);
  // Very large ground overrides even an explicit cell size: an extent of 8192 units needs cells of
  // at least 0.5.
  c.cs = std::max(cs, extent / kMaxCellsPerSide);
  // Fine enough vertically to climb kerbs, never finer than needed.
  c.ch = std::clamp(std::min(c.cs * 0.5f, c.settings.agentClimb * 0.5f), 0.05f, 1.0f);
  c.walkableSlope = std::clamp(s.agentSlope, 0.0f, 89.0f);
  c.walkableHeight = static_cast<int>(std::ceil(c.settings.agentHeight / c.ch));
  c.walkableClimb = static_cast<int>(std::floor(c.settings.agentClimb / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(c.settings.agentRadius / c.cs));
  c.border = c.walkableRadius + 3;
  c.tileSize = std::clamp(s.tileSizeCells, 16, 512);
  // Tile ids and polygon ids share 22 bits of a reference: keep the tile count in bounds.
  for (;;) {
    // Ground of 4000 by 4000 units with 0.25 cells starts at 250 by 250 tiles, over the limit of
    // 4096. Doubling to 128 cells gives 125 by 125, and 256 cells give 63 by 63, or 3969, which
    // fits. At 512 cells the cap on cells per side already keeps the count far below the limit.
    c.tileWorld = c.tileSize * c.cs;
    c.tilesX = std::max(1, static_cast<int>(std::ceil((geo.bmax[0] - geo.bmin[0]) / c.tileWorld)));
    c.tilesZ = std::max(1, static_cast<int>(std::ceil((geo.bmax[2] - geo.bmin[2]) / c.tileWorld)));
    if (c.tilesX * c.tilesZ <= (1 << 12) || c.tileSize >= 512) break;
    c.tileSize *= 2;
  }
  return c;
}

}  // namespace

// Checks the input, sizes the grid, sorts triangles into tiles, builds each tile and adds the
// results to one Detour mesh. Tiles are built before the mesh exists, so until addTile() takes
// them their buffers belong to this function.
std::shared_ptr<const dtNavMesh> buildNavMesh(const NavMeshBuildInput& input) {
  Geometry geo;
  if (!prepare(input, geo)) return nullptr;
  Config cfg = configure(input.settings, geo);

  // Triangles into the tiles their bounds (with the border) touch.
  std::vector<std::vector<int>> buckets(static_cast<size_t>(cfg.tilesX * cfg.tilesZ));
  float pad = cfg.border * cfg.cs;
  int ntris = static_cast<int>(geo.tris.size() / 3);
  for (int t = 0; t < ntris; ++t) {
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (int k = 0; k < 3; ++k) {
      const float* v = &geo.verts[static_cast<size_t>(geo.tris[static_cast<size_t>(t) * 3 + k]) * 3];
      lo[0] = std::min(lo[0], v[0]);
      hi[0] = std::max(hi[0], v[0]);
      lo[1] = std::min(lo[1], v[2]);
      hi[1] = std::max(hi[1], v[2]);
    }
    // With 16 unit tiles and a pad of 1.25, a triangle from x 15 to 15.5 past the origin covers
    // 13.75 to 16.75 and lands in tiles 0 and 1. The clamp keeps padding outside the grid, and
    // points exactly on the far edge, in the outermost tiles.
    int x0 = std::clamp(static_cast<int>(std::floor((lo[0] - pad - geo.bmin[0]) / cfg.tileWorld)), 0, cfg.tilesX - 1);
    int x1 = std::clamp(static_cast<int>(std::floor((hi[0] + pad - geo.bmin[0]) / cfg.tileWorld)), 0, cfg.tilesX - 1);
    int z0 = std::clamp(static_cast<int>(std::floor((lo[1] - pad - geo.bmin[2]) / cfg.tileWorld)), 0, cfg.tilesZ - 1);
    int z1 = std::clamp(static_cast<int>(std::floor((hi[1] + pad - geo.bmin[2]) / cfg.tileWorld)), 0, cfg.tilesZ - 1);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) buckets[static_cast<size_t>(z * cfg.tilesX + x)].push_back(t);
  }

  // On the calling thread: a 4 km circuit takes a few tens of milliseconds.
  std::vector<TileData> tiles(buckets.size());
  LogContext ctx;
  for (size_t i = 0; i < buckets.size(); ++i)
    tiles[i] = buildTile(ctx, geo, cfg, buckets[i], static_cast<int>(i) % cfg.tilesX, static_cast<int>(i) / cfg.tilesX);

  int count = static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [](const TileData& t) { return t.data; }));
  if (count == 0) {
    Debug::log("NavMesh build: nothing walkable in " + std::to_string(ntris) + " triangles");
    return nullptr;
  }
  dtNavMeshParams params{};
  rcVcopy(params.orig, geo.bmin);
  params.tileWidth = cfg.tileWorld;
  params.tileHeight = cfg.tileWorld;
  // 3969 tiles need 12 bits, giving 4096 tile slots and 1024 polygons per tile. Using 22 bits in
  // total leaves 10 of a 32-bit reference for the salt, the least that init() accepts.
  int tileBits = 1;
  while ((1 << tileBits) < cfg.tilesX * cfg.tilesZ) tileBits++;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << (22 - tileBits);
  std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), [](dtNavMesh* m) { dtFreeNavMesh(m); });
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    Debug::log("NavMesh build: could not set up the mesh");
    // The mesh owns none of the buffers yet, so they are released by hand.
    for (auto& t : tiles) dtFree(t.data);
    return nullptr;
  }
  for (auto& t : tiles) {
    if (!t.data) continue;
    // DT_TILE_FREE_DATA makes the mesh free the buffer later, but only once the tile is accepted.
    // A refused tile is freed here and left out.
    if (dtStatusFailed(mesh->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(t.data);
  }
  return mesh;
}

std::uint64_t NavMeshBuildInput::hash() const {
  // FNV-1a over the raw input and settings, and the builder's version: a mesh on disk from
  // an older builder must not match.
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&](const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
      h ^= p[i];
      h *= 1099511628211ull;
    }
  };
  // The counts go in first so that the same bytes split differently between vertices and indices
  // give another hash.
  size_t nv = vertices.size(), ni = indices.size();
  mix(&nv, sizeof(nv));
  mix(&ni, sizeof(ni));
  for (const Vector3& v : vertices) {
    mix(&v.x, sizeof(float));
    mix(&v.y, sizeof(float));
    mix(&v.z, sizeof(float));
  }
  if (!indices.empty()) mix(indices.data(), indices.size() * sizeof(indices[0]));
  // A new setting that affects the mesh has to be mixed in as well, or inputs differing only in it
  // would share one mesh.
  const float s[5] = {settings.agentRadius, settings.agentHeight, settings.agentClimb, settings.agentSlope, settings.cellSize};
  mix(s, sizeof(s));
  mix(&settings.tileSizeCells, sizeof(settings.tileSizeCells));
  mix(&kBuilderVersion, sizeof(kBuilderVersion));
  return h;
}

namespace {
struct CacheEntry {
  std::uint64_t key;
  std::shared_ptr<const dtNavMesh> mesh;
};
// Most recent first. Only the main thread builds scenes, so no lock.
std::list<CacheEntry>& cache() {
  static std::list<CacheEntry> entries;
  return entries;
}
std::string& folder() {
  static std::string path;
  return path;
}
}  // namespace

namespace NavMeshCache {

// Looks in memory, then on disk, then builds. A failed build is not remembered: the result is
// null, source says Built, and the same input is tried again on the next call.
std::shared_ptr<const dtNavMesh> get(const NavMeshBuildInput& input, Source& source) {
  std::uint64_t key = input.hash();
  auto& entries = cache();
  for (auto it = entries.begin(); it != entries.end(); ++it)
    if (it->key == key) {
      // Splicing relinks the node without copying it, so the entry just found is now the front
      // one.
      entries.splice(entries.begin(), entries, it);
      source = Source::Memory;
      return entries.front().mesh;
    }
  source = Source::Disk;
  const std::string file = folder().empty() ? std::string() : NavMeshFile::pathFor(folder(), key);
  std::shared_ptr<const dtNavMesh> mesh = file.empty() ? nullptr : NavMeshFile::load(file, key);
  if (!mesh) {
    source = Source::Built;
    mesh = buildNavMesh(input);
    if (!mesh) return nullptr;
    // The result is ignored on purpose of the flow: a failed write still leaves a usable mesh and
    // only costs another build in a later run.
    if (!file.empty()) NavMeshFile::save(*mesh, key, file);
  }
  entries.push_front({key, mesh});
  while (static_cast<int>(entries.size()) > kCacheCapacity) entries.pop_back();
  return mesh;
}

// Affects later lookups only; meshes already in memory are still found there first.
void setFolder(std::string path) { folder() = std::move(path); }

int size() { return static_cast<int>(cache().size()); }
// Leaves files on disk alone, and meshes that callers still hold stay valid.
void clear() { cache().clear(); }

}  // namespace NavMeshCache
