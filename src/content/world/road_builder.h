#pragma once
// The driven surfaces of a map: every road as a textured strip along its smoothed centreline
// (tarmac with markings, kerbs at the edges, pavement out past the barriers), bridge decks
// and piers, and the barriers along both edges. Besides the pictures it gathers the
// triangles the physics collides with and the navigation mesh is built from.
#include <cstdint>
#include <vector>

#include "content/data/map_data.h"
#include "content/world/road_index.h"
#include "content/world/world_batch.h"
#include "content/world/world_materials.h"

// Bare triangles (world space) for a collider or the navigation mesh.
struct TriangleSoup {
  std::vector<Vector3> vertices;
  std::vector<uint32_t> indices;
  // Corners as MeshWriter takes them (clockwise seen from the front).
  void quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);
  // A closed box standing on foot (the centre of its base), turned yawDegrees about up; size
  // is its width (local x), height and depth (local z).
  void box(const Vector3& foot, float yawDegrees, const Vector3& size);
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

struct RoadSurfaces {
  TriangleSoup road;        // every paved surface, layer 0
  TriangleSoup barriers;    // layer 8
  TriangleSoup navigation;  // tarmac and kerbs of the roads opponents drive
};

// Heights of the strips relative to the centreline surface, world units. Kerbs sit a hair
// above the tarmac and the pavement a hair below, so neither flickers against the other;
// side roads ride a little higher so they cover the circuit where they join it.
namespace RoadLevels {
inline constexpr float KERB = 0.01f;
inline constexpr float VERGE = -0.02f;
inline constexpr float SIDE_ROAD_LIFT = 0.02f;
inline constexpr float SKIRT_DEPTH = 1.2f;  // the pavement's outer edge drops this far
inline constexpr float PAVEMENT_BEYOND_BARRIER = 2.5f;
}  // namespace RoadLevels

// Distance from a road's centreline to the outer edge of its pavement.
float pavementOuterOffset(const MapData& map, int road);

void buildRoads(const MapData& map, const RoadIndex& index, const WorldMaterials& materials, WorldBatch& batch,
                RoadSurfaces& out);
void buildBarriers(const MapData& map, const WorldMaterials& materials, WorldBatch& batch, RoadSurfaces& out);
