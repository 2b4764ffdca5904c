// A car meeting the seams of a road mesh is pushed along the faces it touches: the edges
// between triangles never throw it into the air.
#include <algorithm>
#include <cmath>

#include "physics_fixture.h"

namespace {

class MeshContactsTest : public PhysicsTest {
 protected:
  // A road of 2-unit strips along +z, 14 wide, flat to z = 20 and then curving up onto a
  // climb of the given slope over the next 40 units, as a road meets a bridge's ramp.
  void road(float slope) {
    std::vector<Vector3> v;
    std::vector<std::uint32_t> idx;
    auto heightAt = [&](float z) {
      if (z < 20) return 0.0f;
      const float k = std::min((z - 20) / 40, 1.0f);
      return slope * (z - 20) * (k < 1 ? k * 0.5f : 1.0f) - (k < 1 ? 0.0f : slope * 20);
    };
    for (float z = -40; z < 200; z += 2) {
      const auto base = static_cast<std::uint32_t>(v.size());
      const float a = heightAt(z), b = heightAt(z + 2);
      v.insert(v.end(), {{-7, a, z}, {-7, b, z + 2}, {7, b, z + 2}, {7, a, z}});
      idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    GameObject& r = scene().createObject("Road");
    r.addComponent<MeshCollider>(v, idx);
  }
};

TEST_F(MeshContactsTest, ACarHeldUprightRollsOntoARampWithoutTakingOff) {
  for (float slope : {0.05f, 0.1f}) {
    SCOPED_TRACE(slope);
    SetUp();
    road(slope);
    TestCar c = car({0.0f, 0.6f, 0}, 0);
    // Some maps keep the player's car from pitching and rolling.
    c.body->setConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    c.body->setVelocity({0, 0, 60});
    float fastestUp = 0;
    for (int i = 0; i < 75; ++i) {
      steps(1);
      fastestUp = std::max(fastestUp, c.body->velocity().y);
    }
    EXPECT_LT(fastestUp, 60 * slope + 2.0f) << "thrown up off the ramp";
    EXPECT_GT(c.body->velocity().z, 50.0f) << "the ramp stopped the car";
  }
}

}  // namespace
