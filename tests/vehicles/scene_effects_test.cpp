// The small scene components: spinning props, scrolling textures, the screen request.
#include <gtest/gtest.h>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "vehicles/fix_cam.h"
#include "vehicles/rotate.h"
#include "vehicles/set_scroll_speed.h"
#include "vehicle_fixture.h"

using SceneEffects = VehicleTest;

// The first frame lets Rotate take its phase, so the angle is read after it and only the
// difference is checked. Fifty frames of 0.02 s at 90 degrees a second give 90, and deltaAngle
// keeps that true across the wrap: from 300 the fan ends at 30.
TEST_F(SceneEffects, RotateStartsAtARandomPhaseThenSpinsAtItsSpeed) {
  GameObject& fan = scene().createObject("Fan");
  fan.addComponent<Rotate>().speed = {0, 90, 0};
  frames(1);
  float start = fan.transform().eulerAngles().y;
  frames(50);
  EXPECT_NEAR(Mathf::deltaAngle(start, fan.transform().eulerAngles().y), 90, 0.05f);
}

TEST_F(SceneEffects, ScrollTimerRunsBothWaysIntoTheMaterial) {
  const struct { bool flip; float timer; } cases[] = {{false, 0.5f}, {true, -0.5f}};
  for (const auto& c : cases) {
    GameObject& river = scene().createObject("River");
    auto material = std::make_shared<Material>("water");
    river.addComponent<MeshRenderer>(nullptr, material);
    SetScrollSpeed& scroll = river.addComponent<SetScrollSpeed>();
    scroll.speed = 0.25f;
    scroll.flipDirection = c.flip;
    // Two seconds at 0.25 a second give 0.5, negated when flipped. The first river is still in the
    // scene during the second case, hence a material for each.
    simulate(2);
    EXPECT_NEAR(scroll.Timer(), c.timer, 1e-4f);
    EXPECT_NEAR(material->getFloat(Material::kEnvTimer), c.timer, 1e-4f);
  }
}

TEST_F(SceneEffects, FixCamAsksFor800By480FullScreen) {
  // The last request is static state: cleared first so an older one cannot pass for FixCam's.
  Screen::reset();
  scene().createObject("Fix").addComponent<FixCam>();
  frames(1);
  auto request = Screen::lastRequestedResolution();
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->width, 800);
  EXPECT_EQ(request->height, 480);
  EXPECT_TRUE(request->fullScreen);
  Screen::reset();
}
