/*
 * Pins down the conventions of the math types and the transform hierarchy: which way positive
 * angles turn, how matrices are composed, and how a child's world position follows from its
 * parent. Rotations and positions are compared within a tolerance, but the matrix test demands
 * equal bits. The hierarchy tests build their objects in the scene of the core fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core_fixture.h"

namespace {
void expectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Rotations, FollowTheScenesConventions) {
  // Turning 90 degrees about y takes forward to the right.
  expectNear(Quaternion::euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  // Pitching down (positive x) takes forward downwards.
  expectNear(Quaternion::euler(90, 0, 0) * Vector3::forward(), Vector3::down());
  const Vector3 eulers[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {30, 180, 0}};
  for (const Vector3& e : eulers) {
    Quaternion q = Quaternion::euler(e);
    // Several angle triples can describe one rotation, 350 and -10 degrees for example, so the
    // round trip is judged by the angle between the two rotations and not by the numbers.
    Quaternion back = Quaternion::euler(q.eulerAngles());
    EXPECT_LT(Quaternion::angle(q, back), 0.05f) << e.x << "," << e.y << "," << e.z;
  }
  Quaternion look = Quaternion::lookRotation(Vector3{1, 0, 1});
  EXPECT_NEAR(look.eulerAngles().y, 45.0f, 1e-3f);
}

// The written-out TRS gives the very bits of the three matrices multiplied, zeros' signs too:
// a seeded race must not drift when the matrix code changes.
TEST(Matrices, TrsIsTheProductOfItsParts) {
  // Negative zeros, a mirrored axis and a scale of zero are in the table because they bring out
  // differences in the signs of zero entries.
  const struct { Vector3 t; Vector3 euler; Vector3 s; } cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},        {{-3, 0.5f, 1e6f}, {10, 20, 30}, {2, 2, 2}},
      {{-0.0f, -1, 7}, {0, 90, 0}, {-1, 0.25f, 3}}, {{4, -5, 6}, {350, 45, 180}, {0, 1, -0.0f}},
  };
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::euler(c.euler);
    // Evaluated as (translate * rotate) * scale. Float rounding depends on that grouping, so
    // another one could change the last bits.
    const Matrix4x4 product = Matrix4x4::translate(c.t) * Matrix4x4::rotate(q) * Matrix4x4::scale(c.s);
    const Matrix4x4 trs = Matrix4x4::TRS(c.t, q, c.s);
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(trs.m[i], product.m[i]) << i;
      // -0.0f == 0.0f is true, so the comparison above cannot see a changed zero sign.
      EXPECT_EQ(std::signbit(trs.m[i]), std::signbit(product.m[i])) << i;
    }
  }
}

using Transforms = CoreTest;

TEST_F(Transforms, ChildrenFollowParentsAndConvertPoints) {
  auto& car = scene().createObject("car");
  auto& wheel = scene().createObject("wheelFL", &car.transform());
  wheel.transform().setLocalPosition({1, 0, 2});
  car.transform().setPosition({10, 0, 0});
  car.transform().setEulerAngles({0, 90, 0});
  // The quarter turn takes local (1, 0, 2) to (2, 0, -1), and the car's position adds 10 to x. The
  // parent moved after the child was placed, so the child must pick up later changes.
  expectNear(wheel.transform().position(), {12, 0, -1});
  expectNear(car.transform().inverseTransformPoint({12, 0, -1}), {1, 0, 2});
  EXPECT_EQ(car.transform().find("wheelFL"), &wheel.transform());

  // Detaching keeps the world position, so the local position has to be recomputed from it.
  wheel.transform().setParent(nullptr);
  expectNear(wheel.transform().position(), {12, 0, -1});
  EXPECT_EQ(car.transform().childCount(), 0);
}

TEST_F(Transforms, LookAtAndRotate) {
  auto& cam = scene().createObject("cam");
  cam.transform().setPosition({0, 10, -10});
  cam.transform().lookAt(Vector3::zero());
  expectNear(cam.transform().forward(), Vector3{0, -1, 1}.normalized());
  auto& o = scene().createObject("o");
  o.transform().rotate({0, 30, 0});
  // Turns add up: 30 and 60 degrees make the 90 that takes forward to the right.
  o.transform().rotate({0, 60, 0});
  expectNear(o.transform().forward(), Vector3::right());
}
