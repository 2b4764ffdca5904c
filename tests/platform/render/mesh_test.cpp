/*
 * Checks generated, swept, appended and hand-built meshes through counts, bounds, normals and
 * triangle winding. Tests build a mesh with the generators or from raw arrays, then read it back
 * through data() and bounds(). Where the geometry itself matters they pass it to a shared
 * soundness check, which compares the cross product of two triangle edges with the vertex normals.
 * Sweeps take two steps: a path becomes frames, then a profile is carried along those frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/render/mesh_builder.h"

namespace {

// Every triangle's winding must agree with its vertex normals (clockwise seen from the front),
// or back-face culling removes the visible side.
void expectSoundMesh(const Mesh& m, const std::string& name) {
  // The ASSERT lines leave just this helper, so the calling test carries on after a failure. They
  // must come first because the loop below indexes normals with vertex indices and reads indices
  // in threes.
  const MeshData& d = m.data();
  ASSERT_TRUE(m.isValid()) << name;
  ASSERT_EQ(d.normals.size(), d.vertices.size()) << name;
  ASSERT_EQ(d.uvs.size(), d.vertices.size()) << name;
  for (const Vector3& n : d.normals) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f) << name;
  int degenerate = 0;
  for (size_t i = 0; i < d.indices.size(); i += 3) {
    const Vector3& a = d.vertices[d.indices[i]];
    const Vector3& b = d.vertices[d.indices[i + 1]];
    const Vector3& c = d.vertices[d.indices[i + 2]];
    Vector3 face = Vector3::cross(b - a, c - a);
    // The cross product's length is twice the triangle's area. A near-zero one has no usable
    // direction, so it is counted and skipped here, and the count then fails the mesh once at the
    // end.
    if (face.magnitude() < 1e-6f) {
      ++degenerate;
      continue;
    }
    // The sum is left unnormalised because only the sign of the dot product is tested.
    Vector3 n = d.normals[d.indices[i]] + d.normals[d.indices[i + 1]] + d.normals[d.indices[i + 2]];
    EXPECT_GT(Vector3::dot(face, n), 0.0f) << name << " triangle " << i / 3 << " is wound inside out";
  }
  EXPECT_EQ(degenerate, 0) << name;
}

struct GeneratorCase {
  std::string name;
  std::function<Mesh()> make;
  int vertices;
  int triangles;
};

TEST(MeshBuilderTest, ShapesHaveExpectedCountsUnitNormalsAndOutwardWinding) {
  // Counts are written as sums of parts. The 8-segment cylinder has 9 * 2 side vertices, since the
  // seam column is doubled, plus 9 in each cap. A request for 1 segment must give the counts for
  // 3. The sphere loses 2 * 8 triangles because a quad touching a pole collapses to a single
  // triangle.
  const GeneratorCase cases[] = {
      {"box", [] { return MeshBuilder::box({2, 3, 4}); }, 24, 12},
      {"cylinder", [] { return MeshBuilder::cylinder(0.5f, 2, 8); }, 9 * 2 + 2 * 9, 8 * 2 + 8 * 2},
      {"cylinder clamps segments", [] { return MeshBuilder::cylinder(1, 1, 1); }, 4 * 2 + 2 * 4, 3 * 2 + 3 * 2},
      {"plane", [] { return MeshBuilder::plane(10, 6, 4, 3); }, 5 * 4, 4 * 3 * 2},
      {"sphere", [] { return MeshBuilder::sphere(1, 6, 8); }, 7 * 9, 8 * 2 * 6 - 2 * 8},
  };
  for (const GeneratorCase& c : cases) {
    Mesh m = c.make();
    EXPECT_EQ(m.vertexCount(), c.vertices) << c.name;
    EXPECT_EQ(m.triangleCount(), c.triangles) << c.name;
    expectSoundMesh(m, c.name);
  }
}

TEST(MeshBuilderTest, ShapesFitTheirSize) {
  Bounds box = MeshBuilder::box({2, 3, 4}).bounds();
  // Extents are half sizes, so a box of 2 by 3 by 4 gives 1, 1.5 and 2.
  EXPECT_EQ(box.extents, Vector3(1, 1.5f, 2));
  EXPECT_EQ(box.center, Vector3::zero());
  Bounds sphere = MeshBuilder::sphere(2, 8, 16).bounds();
  EXPECT_NEAR(sphere.extents.y, 2.0f, 1e-5f);
  EXPECT_NEAR(sphere.extents.x, 2.0f, 1e-5f);
  // The plane faces up.
  const Mesh plane = MeshBuilder::plane();
  for (const Vector3& n : plane.data().normals) EXPECT_EQ(n, Vector3::up());
}

// Starts on +z and turns towards +x; with 8 points, i = 2 lands on (radius, 0, 0). The start is
// not repeated at the end, so closing the loop is left to framesAlong.
std::vector<Vector3> circle(int points, float radius) {
  std::vector<Vector3> p;
  for (int i = 0; i < points; ++i) {
    float a = static_cast<float>(i) / points * 2 * Mathf::PI;
    p.push_back({std::sin(a) * radius, 0, std::cos(a) * radius});
  }
  return p;
}

TEST(MeshBuilderTest, ClosedStripEndsExactlyWhereItBegins) {
  auto frames = MeshBuilder::framesAlong(circle(32, 50), true);
  ASSERT_EQ(frames.size(), 32u);
  // A road surface, left to right, and a kerb.
  std::vector<MeshBuilder::ProfilePoint> profile = {{{-5, 0.2f}, 0}, {{-4, 0}, 0.1f}, {{4, 0}, 0.9f}};
  // Three profile points make two segments that share no vertices, so the crease between kerb and
  // road stays sharp. The kerb drops 0.2 over 1, giving a normal y of about 0.98, which is why the
  // upward check below covers just the road segment.
  Mesh road = MeshBuilder::sweep(profile, frames, {true, 0.1f});
  // A closed sweep repeats its first station so the seam can hold two texture coordinates: 32
  // frames give 33 stations, 132 vertices and 128 triangles.
  const size_t stations = frames.size() + 1;
  ASSERT_EQ(road.vertexCount(), static_cast<int>(2 * stations * 2));
  EXPECT_EQ(road.triangleCount(), static_cast<int>(2 * (stations - 1) * 2));
  expectSoundMesh(road, "closed strip");
  const MeshData& d = road.data();
  for (size_t segment = 0; segment < 2; ++segment) {
    // Vertices are stored segment by segment, two per station. For segment 1 that makes first 66
    // and last 130.
    size_t first = segment * stations * 2, last = first + (stations - 1) * 2;
    // The seam: same points, the texture carried on rather than wrapped back.
    EXPECT_EQ(d.vertices[first], d.vertices[last]);
    EXPECT_EQ(d.vertices[first + 1], d.vertices[last + 1]);
    EXPECT_GT(d.uvs[last].y, d.uvs[first].y);
    // The path is a 32-sided polygon, slightly shorter than the true circle (about 31.37 against
    // 31.42 after scaling), hence the wide tolerance.
    EXPECT_NEAR(d.uvs[last].y, 2 * Mathf::PI * 50 * 0.1f, 0.5f);
  }
  // The road surface (second segment) faces up all the way round.
  for (size_t i = stations * 2; i < d.normals.size(); ++i) EXPECT_GT(d.normals[i].y, 0.99f);
}

TEST(MeshBuilderTest, OpenStripHasNoClosingSegment) {
  auto frames = MeshBuilder::framesAlong({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, false);
  // Three stations of two vertices give 6, and the two gaps between them give 4 triangles. A
  // wrongly added closing segment would raise both counts.
  Mesh strip = MeshBuilder::sweep({{{-1, 0}, 0}, {{1, 0}, 1}}, frames, {false, 0.1f});
  EXPECT_EQ(strip.vertexCount(), 6);
  EXPECT_EQ(strip.triangleCount(), 4);
  Bounds b = strip.bounds();
  EXPECT_NEAR(b.min().z, 0, 1e-5f);
  EXPECT_NEAR(b.max().z, 20, 1e-5f);
  EXPECT_NEAR(b.extents.x, 1, 1e-5f);
}

TEST(MeshBuilderTest, DegenerateInputGivesEmptyMeshes) {
  // A single profile point spans no segment, so there is nothing to sweep even along valid frames.
  EXPECT_EQ(MeshBuilder::sweep({{{0, 0}, 0}}, MeshBuilder::framesAlong(circle(8, 5), true)).vertexCount(), 0);
  // Repeated points are dropped; one distinct point makes no frames.
  EXPECT_TRUE(MeshBuilder::framesAlong({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, true).empty());
  // The second point repeats the first, and the last coincides with the first across the closing
  // join, leaving z = 0, 5 and 10.
  auto frames = MeshBuilder::framesAlong({{0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {0, 0, 10}, {0, 0, 0}}, true);
  EXPECT_EQ(frames.size(), 3u);
}

TEST(MeshTest, AppendMovesPointsAndKeepsWindingUnderMirroring) {
  Mesh combined;
  Mesh box = MeshBuilder::box();
  combined.append(box, Matrix4x4::translate({10, 0, 0}));
  // A negative determinant turns triangles inside out, so append has to reverse their index order
  // for the soundness check to pass. The uneven scale also requires normals to come out at unit
  // length.
  combined.append(box, Matrix4x4::scale({-1, 2, 1}));  // mirrored
  EXPECT_EQ(combined.vertexCount(), 48);
  EXPECT_EQ(combined.triangleCount(), 24);
  expectSoundMesh(combined, "appended");
  Bounds b = combined.bounds();
  EXPECT_NEAR(b.max().x, 10.5f, 1e-5f);
  EXPECT_NEAR(b.max().y, 1.0f, 1e-5f);
}

TEST(MeshTest, AppendFillsMissingArraysAndMayAppendItself) {
  Mesh plain(MeshData{{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {}, {}, {}, {0, 1, 2}});
  Mesh coloured = MeshBuilder::box();
  // Colours must match the vertex count, and a box has 24.
  coloured.edit().colors.assign(24, Color::red());
  plain.append(coloured);
  ASSERT_TRUE(plain.isValid());
  EXPECT_EQ(plain.data().colors.front(), Color::white());
  EXPECT_EQ(plain.data().colors.back(), Color::red());
  // Source and target are the same object here, so append must not be misled by arrays that grow
  // while it reads them. The 3 + 24 vertices double to 54.
  plain.append(plain);
  EXPECT_EQ(plain.vertexCount(), 54);
  EXPECT_TRUE(plain.isValid());
}

TEST(MeshTest, BrokenArraysAreReportedInvalid) {
  // Index 3 is one past the last of three vertices.
  Mesh badIndex(MeshData{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {}, {}, {0, 1, 3}});
  EXPECT_FALSE(badIndex.isValid());
  // A non-empty normal array must have one entry per vertex; here there is one for three.
  Mesh badNormals(MeshData{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}}, {}, {}, {0, 1, 2}});
  EXPECT_FALSE(badNormals.isValid());
  Mesh partialTriangle(MeshData{{{0, 0, 0}, {1, 0, 0}}, {}, {}, {}, {0, 1}});
  EXPECT_FALSE(partialTriangle.isValid());
}

TEST(MeshTest, RecalculatedNormalsPointOutOfTheFront) {
  // Clockwise seen from -z: the front faces the viewer at -z.
  Mesh tri(MeshData{{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {}, {}, {}, {0, 1, 2}});
  // The edges (0, 1, 0) and (1, 1, 0) have the cross product (0, 0, -1), which is the expected
  // back direction.
  tri.recalculateNormals();
  for (const Vector3& n : tri.data().normals) EXPECT_EQ(n, Vector3::back());
}

TEST(MeshTest, EditRenewsBoundsAndVersion) {
  Mesh m = MeshBuilder::box();
  uint64_t v = m.version();
  // Reading the bounds before the edit matters: a value kept from this call would show up as a
  // stale 0.5 below instead of 2.
  EXPECT_NEAR(m.bounds().extents.x, 0.5f, 1e-6f);
  for (Vector3& p : m.edit().vertices) p = p * 4.0f;
  EXPECT_GT(m.version(), v);
  EXPECT_NEAR(m.bounds().extents.x, 2.0f, 1e-6f);
}

}  // namespace
