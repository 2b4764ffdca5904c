// The player's car keeps to the road: over a crest taken flat out it never leaves the ground,
// and on its roof it is turned back onto its wheels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/collider.h"
#include "vehicle_fixture.h"

namespace {

class GroundHoldTest : public VehicleTest {
 protected:
  // Height of a road that climbs at `slope` to a sharp crest at z = 60 and falls away again.
  static float crestHeight(float z, float slope) { return slope * (60 - std::fabs(z - 60)); }

  void crestRoad(float slope) {
    std::vector<Vector3> v;
    std::vector<std::uint32_t> idx;
    for (float z = -40; z < 400; z += 4) {
      const auto base = static_cast<std::uint32_t>(v.size());
      const float a = crestHeight(z, slope), b = crestHeight(z + 4, slope);
      v.insert(v.end(), {{-8, a, z}, {-8, b, z + 4}, {8, b, z + 4}, {8, a, z}});
      idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    scene().createObject("Road").addComponent<MeshCollider>(v, idx);
  }
};

TEST_F(GroundHoldTest, ACrestTakenFlatOutKeepsTheCarOnTheRoad) {
  // At 90 units/s the sharper crest throws a car held by its wheels alone eight units high.
  for (float slope : {0.05f, 0.1f}) {
    SCOPED_TRACE(slope);
    SetUp();
    makeMainCamera();
    crestRoad(slope);
    CarData& car = makePlayerCar({0, 0.1f, 0});
    frames(25);
    const float rest = car.transform().position().y - crestHeight(car.transform().position().z, slope);
    const Vector3 along = Vector3(0, slope, 1).normalized();
    car.rigidbody()->setVelocity(along * 90);
    car.runningForward();
    float highest = 0;
    while (car.transform().position().z < 150) {
      frames(1);
      const Vector3 p = car.transform().position();
      highest = std::max(highest, p.y - crestHeight(p.z, slope) - rest);
    }
    EXPECT_LT(highest, 0.5f) << "left the road";
  }
}

TEST_F(GroundHoldTest, ACarOnItsRoofIsTurnedBackOntoItsWheels) {
  makeMainCamera();
  makeGround();
  CarData& car = makePlayerCar({0, 1.2f, 0});
  car.transform().setRotation(Quaternion::euler(0, 30, 175));
  simulate(1.5f);
  EXPECT_GT(Vector3::dot(car.transform().up(), Vector3::up()), 0.95f);
  EXPECT_NEAR(car.transform().eulerAngles().y, 30.0f, 3.0f) << "the heading is the car's own";
}

}  // namespace
