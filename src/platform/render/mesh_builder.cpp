/*
 * Generates meshes from a few measurements: box, cylinder, plane, sphere, and a cross-section
 * swept along a path. Each builder fills a MeshData with vertices, normals and uvs, adds clockwise
 * triangles that refer to them by number, and moves the result into a Mesh. Vertices are repeated
 * where a normal or uv must differ at the same point. framesAlong turns plain points into the
 * frames sweep needs; give both the same closed setting.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>

namespace MeshBuilder {
namespace {

// Adds a quad a-b-c-d (clockwise seen from the front) with one normal.
void addQuad(MeshData& d, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& e,
             const Vector3& normal, Vector2 uvA, Vector2 uvB, Vector2 uvC, Vector2 uvD) {
  // Taken before the insert, so it is the number of the quad's first corner. The two triangles
  // share the diagonal from a to the third corner.
  auto base = static_cast<uint32_t>(d.vertices.size());
  d.vertices.insert(d.vertices.end(), {a, b, c, e});
  d.normals.insert(d.normals.end(), 4, normal);
  d.uvs.insert(d.uvs.end(), {uvA, uvB, uvC, uvD});
  d.indices.insert(d.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

// Each face has its own four vertices, 24 in all, so the normals stay flat and the edges sharp.
Mesh box(const Vector3& size) {
  MeshData d;
  Vector3 h = size * 0.5f;
  // Each face: seen from outside, corners bottom-left, top-left, top-right, bottom-right.
  struct Face { Vector3 normal, right, up; };
  const Face faces[] = {
      {Vector3::back(), Vector3::right(), Vector3::up()},     // -z
      {Vector3::forward(), Vector3::left(), Vector3::up()},   // +z
      {Vector3::right(), Vector3::forward(), Vector3::up()},  // +x
      {Vector3::left(), Vector3::back(), Vector3::up()},      // -x
      {Vector3::up(), Vector3::right(), Vector3::forward()},  // +y
      {Vector3::down(), Vector3::right(), Vector3::back()},   // -y
  };
  auto scaled = [&](const Vector3& v) { return Vector3::scale(v, h); };
  for (const Face& f : faces) {
    // Size (2, 4, 6) gives h (1, 2, 3). On the -z face c is (0, 0, -3), r is (1, 0, 0) and u is
    // (0, 2, 0), so the first corner is (-1, -2, -3).
    Vector3 c = scaled(f.normal), r = scaled(f.right), u = scaled(f.up);
    addQuad(d, c - r - u, c - r + u, c + r + u, c + r - u, f.normal, {0, 0}, {0, 1}, {1, 1}, {1, 0});
  }
  return Mesh(std::move(d));
}

Mesh cylinder(float radius, float height, int segments) {
  // Fewer than three segments would enclose no volume.
  segments = std::max(segments, 3);
  MeshData d;
  const float half = height * 0.5f;
  // Side: a ring of segments + 1 columns so the seam gets its own uvs.
  for (int i = 0; i <= segments; ++i) {
    float t = static_cast<float>(i) / segments;
    float a = t * 2.0f * Mathf::PI;
    // The angle starts at +z and turns towards +x: with 4 segments, column 1 points along +x.
    Vector3 n{std::sin(a), 0, std::cos(a)};
    // Bottom then top for each column gives even and odd numbers, which the index loop below
    // counts on.
    d.vertices.push_back(n * radius + Vector3{0, -half, 0});
    d.vertices.push_back(n * radius + Vector3{0, half, 0});
    d.normals.insert(d.normals.end(), 2, n);
    d.uvs.push_back({t, 0});
    d.uvs.push_back({t, 1});
  }
  for (int i = 0; i < segments; ++i) {
    auto b = static_cast<uint32_t>(i * 2);
    // b, b+1: bottom and top at this angle; b+2, b+3 at the next.
    d.indices.insert(d.indices.end(), {b, b + 3, b + 1, b, b + 2, b + 3});
  }
  // Caps: a centre and a rim each.
  for (int cap = 0; cap < 2; ++cap) {
    float y = cap == 0 ? half : -half;
    Vector3 n = cap == 0 ? Vector3::up() : Vector3::down();
    // The caps do not reuse the side's vertices, because their normals point up or down instead of
    // outwards.
    auto centre = static_cast<uint32_t>(d.vertices.size());
    d.vertices.push_back({0, y, 0});
    d.normals.push_back(n);
    d.uvs.push_back({0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
      float a = static_cast<float>(i) / segments * 2.0f * Mathf::PI;
      d.vertices.push_back({std::sin(a) * radius, y, std::cos(a) * radius});
      d.normals.push_back(n);
      d.uvs.push_back({0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
    }
    for (int i = 0; i < segments; ++i) {
      // The rim has no repeated column, so the last triangle wraps round: with 4 segments, i = 3
      // joins rim points 3 and 0.
      uint32_t a = centre + 1 + i, b = centre + 1 + (i + 1) % segments;
      // The bottom cap is seen from below, so its corners go in the opposite order to stay
      // clockwise.
      if (cap == 0)
        d.indices.insert(d.indices.end(), {centre, a, b});
      else
        d.indices.insert(d.indices.end(), {centre, b, a});
    }
  }
  return Mesh(std::move(d));
}

Mesh plane(float width, float depth, int cellsX, int cellsZ, Vector2 uvRepeat) {
  cellsX = std::max(cellsX, 1);
  cellsZ = std::max(cellsZ, 1);
  MeshData d;
  for (int z = 0; z <= cellsZ; ++z)
    for (int x = 0; x <= cellsX; ++x) {
      float u = static_cast<float>(x) / cellsX, v = static_cast<float>(z) / cellsZ;
      // Subtracting 0.5 centres the plane on the origin: a width of 10 runs from -5 to 5.
      d.vertices.push_back({(u - 0.5f) * width, 0, (v - 0.5f) * depth});
      d.normals.push_back(Vector3::up());
      d.uvs.push_back({u * uvRepeat.x, v * uvRepeat.y});
    }
  // Neighbouring cells share vertices, and a row has one more vertex than cells. 2 by 1 cells need
  // 3 * 2 = 6 vertices, and the vertex one row forward is 3 numbers on.
  const auto row = static_cast<uint32_t>(cellsX + 1);
  for (int z = 0; z < cellsZ; ++z)
    for (int x = 0; x < cellsX; ++x) {
      uint32_t a = z * row + x, b = a + row;  // b is the next row forward
      d.indices.insert(d.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
  return Mesh(std::move(d));
}

Mesh sphere(float radius, int rings, int segments) {
  rings = std::max(rings, 2);
  segments = std::max(segments, 3);
  MeshData d;
  for (int r = 0; r <= rings; ++r) {
    float v = static_cast<float>(r) / rings;
    float polar = v * Mathf::PI;  // 0 at the top
    for (int s = 0; s <= segments; ++s) {
      float u = static_cast<float>(s) / segments;
      float a = u * 2.0f * Mathf::PI;
      // With 4 rings, ring 2 has a polar angle of PI / 2 and is the equator. The first and last
      // rings shrink to the poles but keep one vertex per column, each with its own u.
      Vector3 n{std::sin(polar) * std::sin(a), std::cos(polar), std::sin(polar) * std::cos(a)};
      d.vertices.push_back(n * radius);
      d.normals.push_back(n);
      d.uvs.push_back({u, 1.0f - v});
    }
  }
  const auto row = static_cast<uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      uint32_t a = r * row + s, b = a + row;  // b is one ring lower
      // At a pole one of a cell's two triangles has no area and is left out. 2 rings and 3
      // segments thus give 6 triangles, not 12.
      if (r != 0) d.indices.insert(d.indices.end(), {a, b, a + 1});
      if (r != rings - 1) d.indices.insert(d.indices.end(), {a + 1, b, b + 1});
    }
  return Mesh(std::move(d));
}

Mesh sweep(const std::vector<ProfilePoint>& profile, const std::vector<SweepFrame>& path,
           const SweepOptions& options) {
  MeshData d;
  // It takes two profile points to make a strip and two path frames to give it length; with less
  // the mesh is empty.
  if (profile.size() < 2 || path.size() < 2) return Mesh(std::move(d));
  // A closed path visits its first frame again as an extra station, so the seam can have two v
  // values. With 4 frames there are 5 stations, and i % 4 leads the last back to frame 0.
  const size_t stations = path.size() + (options.closed ? 1 : 0);
  const size_t segments = profile.size() - 1;

  struct Basis { Vector3 origin, right, up, along; };
  std::vector<Basis> bases(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    Vector3 t = path[i].tangent.normalized();
    if (t.sqrMagnitude() == 0) t = Vector3::forward();
    // If up runs along the tangent the cross product vanishes, so forward is tried instead, and
    // plain right when the tangent is forward too. Taking up again from t and right makes the axes
    // perpendicular, so a tilted input does not skew the cross-section.
    Vector3 right = Vector3::cross(path[i].up, t).normalized();
    if (right.sqrMagnitude() == 0) right = Vector3::cross(Vector3::forward(), t).normalized();
    if (right.sqrMagnitude() == 0) right = Vector3::right();
    bases[i] = {path[i].position, right, Vector3::cross(t, right), t};
  }
  // v runs with the distance travelled along the centreline.
  std::vector<float> v(stations, 0.0f);
  // Each value builds on the one before, and on a closed path the last one includes the way back
  // to the start. Stations 5 units apart with vPerUnit 0.1 give 0, 0.5, 1.
  for (size_t i = 1; i < stations; ++i)
    v[i] = v[i - 1] + Vector3::distance(bases[(i - 1) % path.size()].origin, bases[i % path.size()].origin) *
                          options.vPerUnit;

  // Each profile segment gets its own strip of vertices, so profile corners keep a hard edge while
  // each strip is smooth along the path.
  for (size_t s = 0; s < segments; ++s) {
    const ProfilePoint& p0 = profile[s];
    const ProfilePoint& p1 = profile[s + 1];
    // Normal of the segment in the cross-section: the segment direction turned a quarter
    // towards the left-hand side of travel from p0 to p1, seen along the tangent.
    Vector2 dir = p1.offset - p0.offset;
    // A segment running right, (2, 0), turns into (0, 2) and then (0, 1), so a road profile listed
    // left to right faces up. Listing the points in reverse turns the surface over. Two equal
    // points have no direction and fall back to up.
    Vector2 n2{-dir.y, dir.x};
    float len = n2.magnitude();
    n2 = len > 0 ? n2 / len : Vector2{0, 1};
    auto base = static_cast<uint32_t>(d.vertices.size());
    for (size_t i = 0; i < stations; ++i) {
      const Basis& b = bases[i % path.size()];
      d.vertices.push_back(b.origin + b.right * p0.offset.x + b.up * p0.offset.y);
      d.vertices.push_back(b.origin + b.right * p1.offset.x + b.up * p1.offset.y);
      Vector3 n = (b.right * n2.x + b.up * n2.y).normalized();
      d.normals.insert(d.normals.end(), 2, n);
      d.uvs.push_back({p0.u, v[i]});
      d.uvs.push_back({p1.u, v[i]});
      d.colors.insert(d.colors.end(), 2, options.color);
    }
    // Strips are joined between neighbouring stations; a closed path needs no special case here,
    // as its extra station is already in the list.
    for (size_t i = 0; i + 1 < stations; ++i) {
      uint32_t a = base + static_cast<uint32_t>(i * 2), c = a + 2;
      // a = p0 here, a+1 = p1 here, c = p0 next, c+1 = p1 next. Going from p0 to p1 with the
      // left of travel as the front, p0 -> next p0 -> next p1 is clockwise seen from the front.
      d.indices.insert(d.indices.end(), {a, c, c + 1, a, c + 1, a + 1});
    }
  }
  return Mesh(std::move(d));
}

std::vector<SweepFrame> framesAlong(const std::vector<Vector3>& input, bool closed, const Vector3& up) {
  std::vector<Vector3> points;
  for (const Vector3& p : input)
    if (points.empty() || Vector3::distance(points.back(), p) > 1e-4f) points.push_back(p);
  // A loop whose last point repeats its first loses that point, because sweep adds the closing
  // station itself.
  if (closed && points.size() > 2 && Vector3::distance(points.front(), points.back()) <= 1e-4f)
    points.pop_back();
  std::vector<SweepFrame> frames;
  const size_t n = points.size();
  if (n < 2) return frames;
  for (size_t i = 0; i < n; ++i) {
    // The tangent runs from the previous point to the next, which halves the turn at a corner: (0,
    // 0, 0), (0, 0, 2), (2, 0, 2) give the middle point the direction (2, 0, 2), or 45 degrees.
    // The ends of an open path use their one neighbour.
    Vector3 prev = i > 0 ? points[i - 1] : (closed ? points[n - 1] : points[i]);
    Vector3 next = i + 1 < n ? points[i + 1] : (closed ? points[0] : points[i]);
    Vector3 t = (next - prev).normalized();
    Vector3 right = Vector3::cross(up, t).normalized();
    // Makes up perpendicular to the tangent. Where the path runs along up itself the given vector
    // is kept, and sweep then picks a right axis of its own.
    Vector3 frameUp = right.sqrMagnitude() > 0 ? Vector3::cross(t, right) : up;
    frames.push_back({points[i], t, frameUp});
  }
  return frames;
}

}  // namespace MeshBuilder
