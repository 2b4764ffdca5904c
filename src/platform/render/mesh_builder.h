#pragma once
// Generators of the basic shapes and of swept strips (road, kerbs, barriers) in the world's
// left-handed axes: x right, y up, z forward. Sizes are in world units. Every generator gives
// unit-length normals and uvs, and winds triangles clockwise seen from outside.
#include <vector>

#include "platform/render/mesh.h"

namespace MeshBuilder {

// A box centred on the origin; each face has its own four vertices (hard edges), uvs 0..1.
Mesh box(const Vector3& size = Vector3::one());
// An upright cylinder centred on the origin with caps; segments around (at least 3).
Mesh cylinder(float radius = 0.5f, float height = 1.0f, int segments = 16);
// A flat plane in x/z facing up, centred on the origin, split into cells; the uvs run 0..uvRepeat.
Mesh plane(float width = 10.0f, float depth = 10.0f, int cellsX = 1, int cellsZ = 1, Vector2 uvRepeat = {1, 1});
// A UV sphere centred on the origin; rings from pole to pole (at least 2), segments around (at least 3).
Mesh sphere(float radius = 0.5f, int rings = 8, int segments = 16);

// One station of a centreline: where it is, the direction along it, and which way is up.
struct SweepFrame {
  Vector3 position;
  Vector3 tangent = Vector3::forward();
  Vector3 up = Vector3::up();
};

// One point of a cross-section, relative to the centreline: offset.x to the right (seen
// along the tangent), offset.y up; u is the texture coordinate across the strip.
struct ProfilePoint {
  Vector2 offset;
  float u = 0;
};

struct SweepOptions {
  // A closed centreline ends where it began: the last ring is the first ring repeated (same
  // points, v carried on), so there is no gap and the texture does not smear at the seam.
  bool closed = true;
  // Texture repeats per world unit along the centreline.
  float vPerUnit = 0.1f;
  Color color = Color::white();
};

// Sweeps an open polyline cross-section along the centreline. Each segment of the profile
// gets its own vertices (a crease between segments), normals are smooth along the path.
// Fewer than 2 profile points or 2 frames gives an empty mesh.
Mesh sweep(const std::vector<ProfilePoint>& profile, const std::vector<SweepFrame>& path,
           const SweepOptions& options = {});

// Frames for a polyline: tangents from the neighbouring points (wrapping when closed), up
// made square to the tangent. Repeated neighbouring points are skipped.
std::vector<SweepFrame> framesAlong(const std::vector<Vector3>& points, bool closed,
                                    const Vector3& up = Vector3::up());

}  // namespace MeshBuilder
