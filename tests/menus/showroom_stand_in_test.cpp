// The garage before any car template is registered: a stand-in body per car, painted and
// turned like the real ones.
#include <gtest/gtest.h>

#include "career_fixture.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "shop/show_room.h"

namespace {

class ShowroomStandInTest : public CareerScreenTest {};

TEST_F(ShowroomStandInTest, EveryCarHasAPaintableStandIn) {
  ASSERT_FALSE(Resources::has("Cars/Audi_R8"));
  open("Showroom");
  ShowRoom& garage = *scene().findComponents<ShowRoom>().front();
  ASSERT_EQ(garage.cars.size(), 10u);
  ASSERT_EQ(garage.colorMaterial.size(), 10u);
  for (size_t i = 0; i < garage.cars.size(); ++i) {
    EXPECT_NE(garage.cars[i]->getComponentInChildren<MeshRenderer>(true), nullptr) << i;
    EXPECT_NE(garage.colorMaterial[i], nullptr) << i;
    EXPECT_EQ(&garage.cars[i]->transform().parent()->gameObject(), &garage.gameObject());
  }
  garage.NextCar();
  garage.SetCarColor(6);
  EXPECT_EQ(garage.colorMaterial[1]->color(), GameData::GetCarColor(6));
  EXPECT_TRUE(garage.cars[1]->activeSelf());
  EXPECT_FALSE(garage.cars[0]->activeSelf());
}

}  // namespace
