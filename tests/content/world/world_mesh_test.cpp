// The world's geometry faces the way it is seen (the renderer culls back faces), and scenery
// never stands on the tarmac.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "content/world/car_body.h"
#include "content/world/car_paints.h"
#include "content/world/mesh_writer.h"
#include "content/world/road_index.h"
#include "content/world/static_world.h"
#include "content/world/world_batch.h"
#include "content/world/world_data.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/device/device.h"
#include "platform/render/mesh_renderer.h"
#include "world_fixture.h"

namespace {

// Checks generated geometry by its numbers instead of by drawing it: which way triangles face,
// where tyres and scenery stand, and how thin detail gets its cull distance. The shape and car
// body tests fill a mesh and measure the share of triangles whose winding normal points away from
// a centre, in some cases the vertex mean computed here. The StaticWorldTest cases run once per
// map number and read the pieces and triangle soups of a built world. Headless mode is a
// process-wide switch, so the test that uses it turns it off again straight after its build.
Vector3 centreOf(const MeshData& d) {
  Vector3 sum;
  for (const Vector3& v : d.vertices) sum += v;
  return d.vertices.empty() ? sum : sum / static_cast<float>(d.vertices.size());
}

// Share of triangles whose front (the side their winding shows) faces away from the centre.
float outwardShare(const MeshData& d, const Vector3& centre) {
  int out = 0, all = 0;
  for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
    const Vector3& a = d.vertices[d.indices[i]];
    const Vector3& b = d.vertices[d.indices[i + 1]];
    const Vector3& c = d.vertices[d.indices[i + 2]];
    // The normal follows the winding order, and its length is twice the triangle's area.
    Vector3 n = Vector3::cross(b - a, c - a);
    // A triangle with next to no area has no usable direction, so it is left out of both counts.
    if (n.sqrMagnitude() < 1e-12f) continue;
    ++all;
    // Compares the normal with the line from the centre to the triangle's middle. This suits
    // shapes whose surface is all in view from the centre; a hollow or an arch can count as inward
    // though it is wound correctly.
    if (Vector3::dot(n, (a + b + c) / 3.0f - centre) > 0) ++out;
  }
  // A mesh without usable triangles gives 0, so an empty mesh fails the tests instead of passing
  // them.
  return all ? static_cast<float>(out) / static_cast<float>(all) : 0.0f;
}

struct ShapeCase {
  const char* name;
  std::function<void(MeshWriter&)> write;
};

TEST(WorldShapes, EveryClosedShapeFacesOutward) {
  const ShapeCase cases[] = {
      {"box", [](MeshWriter& w) { w.box({1, 2, 3}, {2, 4, 6}, 0, MeshWriter::ALL); }},
      {"turned box", [](MeshWriter& w) { w.setTransform(placement({5, 0, 5}, 37)); w.box({0, 1, 0}, {3, 2, 1}, 0, MeshWriter::ALL); }},
      {"prism", [](MeshWriter& w) { w.prism({0, 0, 0}, 2, 1, 3, 7); }},
      {"cone", [](MeshWriter& w) { w.cone({0, 0, 0}, 2, 3, 6); }},
      {"blob", [](MeshWriter& w) { w.blob({0, 1, 0}, {2, 1, 1.5f}, 6); }},
      {"beam", [](MeshWriter& w) { w.beam({0, 0, 0}, {3, 5, -2}, 0.5f); }},
      {"ragged", [](MeshWriter& w) {
         const float radii[7] = {4, 5, 3.5f, 4.5f, 5, 3.8f, 4.2f};
         w.ragged({0, 0, 0}, radii, 7, 6, 0.8f);
       }},
  };
  for (const ShapeCase& shape : cases) {
    MeshData d;
    // The writer fills d, and both are new for each case, so the transform set by the turned box
    // cannot reach the next shape.
    MeshWriter w(d);
    shape.write(w);
    // Open shapes (prism and cone bottoms) are still outward-facing everywhere they exist.
    EXPECT_EQ(outwardShare(d, centreOf(d)), 1.0f) << shape.name;
  }
}

TEST(WorldShapes, CarBodiesAndWheelsFaceOutward) {
  WorldData::setAssetsDirectory(CIRCUITSIX_ASSETS_DIR);
  for (const CarTemplateData& car : WorldData::cars()) {
    CarMeshes m = makeCarMeshes(car);
    // Exact equality is sound here: when each counted triangle faces out, a number is divided by
    // itself, which gives exactly 1.
    EXPECT_EQ(outwardShare(m.wheel->data(), Vector3::zero()), 1.0f) << car.name;
    EXPECT_GT(outwardShare(m.sheen->data(), Vector3{0, car.body.height * 0.45f, 0}), 0.9f) << car.name;
    EXPECT_EQ(outwardShare(m.glass->data(), centreOf(m.glass->data())), 1.0f) << car.name;
    // The body is not convex (wheel arches, mirrors), but nearly all of it faces out.
    EXPECT_GT(outwardShare(m.paint->data(), Vector3{0, car.body.height * 0.45f, 0}), 0.9f) << car.name;
  }
}

// The drawn tyres stand just out of the body's sides at their arches, however the template
// sets its track: sunk inside the body they are hidden from behind.
TEST(WorldShapes, CarTyresStandJustProudOfTheBody) {
  WorldData::setAssetsDirectory(CIRCUITSIX_ASSETS_DIR);
  for (const CarTemplateData& car : WorldData::cars()) {
    CarMeshes m = makeCarMeshes(car);
    // Only the left wheel of each axle is measured, each with the outset of its own axle. The
    // pairs hold references into car, which outlives them.
    const std::pair<const Vector3&, float> axles[] = {{car.wheels.frontLeft, m.frontWheelOutset},
                                                      {car.wheels.rearLeft, m.rearWheelOutset}};
    for (const auto& [wheel, outset] : axles) {
      // The body's widest point beside the tyre, below its top (the mirrors are higher).
      float side = 0;
      for (const Vector3& v : m.paint->data().vertices)
        if (std::fabs(v.z - wheel.z) < car.wheels.radius && v.y < 2 * car.wheels.radius) side = std::max(side, std::fabs(v.x));
      // The tyre's outer face. A wheel at x -0.8, 0.2 wide, with an outset of 0.05 ends at 0.95,
      // which passes for a body side above 0.89 and below 0.95.
      const float outer = std::fabs(wheel.x) + car.wheels.width * 0.5f + outset;
      EXPECT_GE(outset, 0.0f) << car.name;
      EXPECT_GT(outer, side) << car.name << " at z " << wheel.z << ": the tyre is inside the body";
      EXPECT_LT(outer, side + 0.06f) << car.name << " at z " << wheel.z << ": the tyre sticks out";
    }
  }
}

// The sheen over the paint is what shapes a black car; a white one gets none, and a repaint
// carries it along on the next frame.
TEST(WorldShapes, CarSheenFollowsThePaintsDarkness) {
  // One channel, blue, stands for the sheen's strength throughout this test.
  const float black = CarPaints::sheenColor(Color::black()).b, white = CarPaints::sheenColor(Color::white()).b;
  const float red = CarPaints::sheenColor({0.85f, 0.06f, 0.06f, 1}).b;
  EXPECT_GT(black, 0.1f);
  EXPECT_EQ(white, 0.0f);
  EXPECT_LT(red, black * 0.1f) << "a bright colour is left as it is";
  Scene scene("paints");
  CarPaints paints(scene);
  EXPECT_NEAR(paints.sheen(0)->color().b, CarPaints::sheenColor(CarPaints::factoryColor(0)).b, 1e-6f);
  // Only the paint is changed here; the sheen is read after update, which has to carry the change
  // over.
  paints.paint(0)->setColor(Material::kColor, Color::black());
  paints.update(0.02f);
  EXPECT_NEAR(paints.sheen(0)->color().b, black, 1e-6f);
  // Additive blending can only lighten what lies beneath, so a sheen of 0 leaves the paint as it
  // is.
  EXPECT_TRUE(paints.sheen(0)->blend == Material::Blend::Additive && paints.sheen(0)->unlit);
}

TEST(WorldBatchDetail, ThinDetailIsFiledApartUnderItsOwnCullDistance) {
  WorldBatch batch;
  const auto painted = std::make_shared<Material>("painted");
  // Ten triangles are five faces of two, so a box written this way leaves one face out.
  auto write = [&](float x) { batch.at(painted, {x, 0, 1}).box({x, 1, 1}, {1, 1, 1}); };  // one cell, 10 triangles each
  write(0);
  {
    // The thickness applies for as long as this object lives: leaving the block brings back the
    // distance that was in force before, which is what lets the two nest.
    const DetailThickness thin(batch, 0.25f);
    write(1);
    {
      const DetailThickness thinner(batch, 0.05f);
      write(2);
    }
    write(3);  // back to the outer detail's distance
  }
  write(4);  // and to none
  struct Expected {
    float cullDistance;
    int triangles;
  };
  // Boxes 0 and 4 share distance 0, boxes 1 and 3 share the outer detail's, and box 2 is alone:
  // 20, 20 and 10 triangles.
  const Expected expected[] = {{0, 20}, {halfPixelDistance(0.25f), 20}, {halfPixelDistance(0.05f), 10}};
  const std::vector<WorldPiece> pieces = batch.finish();
  // The count also shows that boxes of one material, cell and distance were merged, since five
  // were written and three pieces are expected.
  ASSERT_EQ(pieces.size(), std::size(expected));
  Scene scene("batch");
  addStaticRenderers(scene, nullptr, pieces);
  const auto renderers = scene.findComponents<MeshRenderer>();
  ASSERT_EQ(renderers.size(), pieces.size());
  for (const Expected& e : expected) {
    // Comparing floats exactly works because both sides come from the same function with the same
    // argument.
    auto piece = std::find_if(pieces.begin(), pieces.end(), [&](const WorldPiece& p) { return p.cullDistance == e.cullDistance; });
    ASSERT_NE(piece, pieces.end()) << e.cullDistance;
    EXPECT_EQ(piece->mesh->triangleCount(), e.triangles) << e.cullDistance;
    // Renderers are matched by the mesh they share with the piece, so their order does not matter.
    auto renderer = std::find_if(renderers.begin(), renderers.end(), [&](MeshRenderer* r) { return r->mesh == piece->mesh; });
    ASSERT_NE(renderer, renderers.end());
    EXPECT_EQ((*renderer)->cullDistance, e.cullDistance) << "the renderer carries its piece's cull distance";
  }
  EXPECT_GT(halfPixelDistance(0.25f), halfPixelDistance(0.05f));
}

class StaticWorldTest : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() { WorldData::setAssetsDirectory(CIRCUITSIX_ASSETS_DIR); }
};

TEST_P(StaticWorldTest, DrivenSurfacesFaceUp) {
  const auto world = staticWorld(GetParam());
  // Uses the world's own navigation mesh if it has one, otherwise its road. One branch makes a
  // temporary, so the conditional yields a new soup, which the const reference keeps alive to the
  // end of the test.
  const TriangleSoup& nav = world->navigation.vertices.empty() ? world->road : TriangleSoup{world->navigation.vertices, world->navigation.indices};
  ASSERT_GT(nav.triangleCount(), 100);
  int down = 0;
  for (size_t i = 0; i + 2 < nav.indices.size(); i += 3) {
    Vector3 n = Vector3::cross(nav.vertices[nav.indices[i + 1]] - nav.vertices[nav.indices[i]],
                               nav.vertices[nav.indices[i + 2]] - nav.vertices[nav.indices[i]]);
    // Zero counts as down too, so upright and zero-area triangles also fail.
    if (n.y <= 0) ++down;
  }
  EXPECT_EQ(down, 0) << "triangles of the navigation input face down";
  for (const WorldPiece& piece : world->pieces) {
    if (piece.material->name() != "road") continue;
    // For a unit normal, 0.5 means the surface tilts less than 60 degrees from level.
    for (const Vector3& n : piece.mesh->data().normals) ASSERT_GT(n.y, 0.5f) << "the tarmac is drawn from below";
  }
}

TEST_P(StaticWorldTest, NoSceneryStandsOnTheTarmac) {
  const MapData& map = WorldData::map(GetParam());
  const auto world = staticWorld(GetParam());
  const RoadIndex index(map);
  // Materials that belong on or beside the road and may touch it; a piece of any other material
  // counts as scenery.
  const std::set<std::string> surfaces{"road", "sideRoad", "kerb", "verge", "ground", "barrier"};
  int onRoad = 0;
  for (const WorldPiece& piece : world->pieces) {
    if (surfaces.count(piece.material->name())) continue;
    for (const Vector3& v : piece.mesh->data().vertices) {
      RoadIndex::Nearest n = index.nearest(v, 30);
      // Leaves 0.2 of tolerance at the edge: with a half width of 6, a vertex 5.9 from the middle
      // is skipped and one at 5.7 goes on to the height check.
      if (n.road < 0 || n.distance > map.halfWidth(n.road) - 0.2f) continue;
      // Over the tarmac only high up (lamp arms, bridges' undersides below are fine).
      if (v.y > n.height - 0.5f && v.y < n.height + 2.5f) ++onRoad;
    }
  }
  EXPECT_EQ(onRoad, 0) << cityOf(GetParam());
}

TEST_P(StaticWorldTest, OnlyDetailGoesInTheDistance) {
  // A cull distance that leaked past its detail would make walls, roofs or the road vanish.
  const std::set<std::string> detail{"painted", "glow"};
  int culledTriangles = 0, all = 0;
  for (const WorldPiece& piece : staticWorld(GetParam())->pieces) {
    all += piece.mesh->triangleCount();
    // A distance of 0 marks a piece without a cull limit; such pieces count only towards the
    // total.
    if (piece.cullDistance <= 0) continue;
    culledTriangles += piece.mesh->triangleCount();
    EXPECT_TRUE(detail.count(piece.material->name())) << cityOf(GetParam()) << ": " << piece.material->name();
    EXPECT_GE(piece.cullDistance, 50.0f) << cityOf(GetParam()) << ": " << piece.material->name();
  }
  if (cityOf(GetParam()) == "hanoi") {
    EXPECT_GT(culledTriangles, all / 3) << "the balconies and the overhead cables are most of Hanoi";
  }
}

// Headless runs drop the drawing but must drive on, hit and steer around the same world.
TEST_P(StaticWorldTest, HeadlessWorldKeepsEveryColliderButNoDrawing) {
  const auto drawn = staticWorld(GetParam());
  ASSERT_FALSE(drawn->pieces.empty());
  // Only the build between the two calls is headless. Nothing that can leave the test early may go
  // between them, or later tests would run headless as well.
  Device::setHeadless(true);
  const auto headless = buildStaticWorld(WorldData::map(GetParam()));
  Device::setHeadless(false);
  EXPECT_TRUE(headless->pieces.empty());
  // Vertices and indices are compared exactly and in order, so a headless build must add the same
  // shapes in the same sequence, not merely equivalent ones.
  const std::pair<const TriangleSoup*, const TriangleSoup*> soups[] = {{&drawn->road, &headless->road},
                                                                       {&drawn->ground, &headless->ground},
                                                                       {&drawn->barriers, &headless->barriers},
                                                                       {&drawn->scenery, &headless->scenery}};
  for (const auto& [a, b] : soups) {
    EXPECT_EQ(a->vertices, b->vertices);
    EXPECT_EQ(a->indices, b->indices);
  }
  EXPECT_EQ(drawn->navigation.hash(), headless->navigation.hash());
}

// Range leaves out its end, so the cases run from 0 to MAP_COUNT - 1. The city name becomes the
// test's suffix, which googletest requires to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Maps, StaticWorldTest, ::testing::Range(0, GameData::MAP_COUNT),
                         [](const auto& info) { return cityOf(info.param); });

}  // namespace
