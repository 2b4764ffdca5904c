#pragma once
// Appends flat-shaded faces to a MeshData, in the renderer's winding: a face's corners run
// clockwise seen from its front (left-handed world), so cross(b - a, c - a) points out of it.
// Every vertex gets the writer's current colour; points and uvs go through its transform.
#include "platform/render/mesh.h"

class MeshWriter {
 public:
  explicit MeshWriter(MeshData& data) : d_(&data) {}
  // A writer that keeps nothing, for geometry that is never drawn (headless runs); its data()
  // stays empty.
  static MeshWriter discarding();

  void setColor(const Color& c) { color_ = c; }
  const Color& color() const { return color_; }
  // Local-to-world for the following faces; must not mirror.
  void setTransform(const Matrix4x4& m) { transform_ = m; identity_ = false; }

  // Corners bottom-left, top-left, top-right, bottom-right as seen from the front.
  void quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, Vector2 uvA = {0, 0},
            Vector2 uvB = {0, 1}, Vector2 uvC = {1, 1}, Vector2 uvD = {1, 0});
  void triangle(const Vector3& a, const Vector3& b, const Vector3& c, Vector2 uvA = {0, 0}, Vector2 uvB = {0, 1},
                Vector2 uvC = {1, 1});

  // Which faces of a box to write.
  enum BoxFaces : unsigned { SIDES = 1, TOP = 2, BOTTOM = 4, ALL_BUT_BOTTOM = SIDES | TOP, ALL = 7 };
  // An axis-aligned box (in the writer's frame). uvUnit > 0 maps every face's uvs to its size
  // in units / uvUnit (facades, tiles); 0 gives 0..1 per face. vFrom is where the sides'
  // bottom edge falls in the picture, in units (so stacked boxes carry on one façade).
  void box(const Vector3& centre, const Vector3& size, float uvUnit = 0, unsigned faces = ALL_BUT_BOTTOM,
           float vFrom = 0);
  // A box on any axes: centre and half-axes (right, up, forward as the box's own x, y, z).
  void orientedBox(const Vector3& centre, const Vector3& halfX, const Vector3& halfY, const Vector3& halfZ);
  // A square beam of the given thickness from a to b.
  void beam(const Vector3& a, const Vector3& b, float thickness);
  // An upright prism whose ring has its own radius at every corner (rough rock, mesas);
  // the top ring is the bottom ring scaled by topScale.
  void ragged(const Vector3& base, const float* radii, int sides, float height, float topScale, bool capTop = true);
  // An upright n-sided prism from base centre, radius tapering from bottom to top; caps the
  // top when topRadius > 0 and capTop.
  void prism(const Vector3& base, float bottomRadius, float topRadius, float height, int sides, bool capTop = true,
             float turnDegrees = 0);
  // A pyramid or cone: n-sided base ring at base, apex above it.
  void cone(const Vector3& base, float radius, float height, int sides, float turnDegrees = 0);
  // A rough ball: an n-sided bipyramid-ish hull, squashed by scale.
  void blob(const Vector3& centre, const Vector3& radii, int sides);

  MeshData& data() { return *d_; }
  bool keeps() const { return !discards_; }

 private:
  Vector3 point(const Vector3& p) const { return identity_ ? p : transform_.multiplyPoint(p); }
  MeshData* d_;
  bool discards_ = false;
  Color color_ = Color::white();
  Matrix4x4 transform_;
  bool identity_ = true;
};

// Matrix placing a piece at position, turned by yawDegrees about world up, scaled uniformly.
Matrix4x4 placement(const Vector3& position, float yawDegrees, float scale = 1.0f);
