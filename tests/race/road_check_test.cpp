// Off the road is beyond a barrier, far from every path or over nothing: what brings the
// automatic respawn.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "race/path.h"
#include "race/road_check.h"

namespace {

TEST(RoadCheck, OffTheRoadIsBeyondABarrierFarAwayOrOverNothing) {
  Engine::instance().reset();
  Engine::instance().loadSceneNow("RoadCheck", nullptr);
  Scene& scene = Engine::instance().scene();
  // A road along +x, 200 long, ground 400 across, a barrier along its left edge at z = 7.
  scene.createObject("Ground").addComponent<BoxCollider>(Vector3(100, -0.5f, 0), Vector3(400, 1, 400));
  GameObject& barrier = scene.createObject("Barrier");
  barrier.setLayer(8);
  barrier.addComponent<BoxCollider>(Vector3(100, 1, 7), Vector3(200, 2.5f, 0.6f));
  Path& path = scene.createObject("Path").addComponent<Path>();
  path.waypointList = {Waypoint({0, 1, 0}), Waypoint({100, 1, 0}), Waypoint({200, 1, 0})};
  const std::vector<Path*> paths{&path};

  const struct { Vector3 at; bool off; const char* where; } cases[] = {
      {{50, 0.6f, 0}, false, "on the road"},
      {{50, 0.6f, -6}, false, "at the open edge"},
      {{50, 0.6f, 9}, true, "on the pavement beyond the barrier"},
      {{50, 0.6f, -60}, true, "far from the road"},
      {{250, 0.6f, 0}, true, "over nothing"},
  };
  for (const auto& c : cases) EXPECT_EQ(isOffRoad(c.at, paths), c.off) << c.where;
  EXPECT_EQ(nearestPathPoint({50, 0.6f, 9}, paths), Vector3(50, 1, 0));
  Engine::instance().reset();
}

}  // namespace
