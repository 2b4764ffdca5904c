#pragma once
// The shapes of the roadside props, one function per kind. Each city's map names its own
// kinds, so no two cities line their streets with the same things. In a prop's frame +z
// points back at the road.
#include "content/world/scenery.h"

struct PropSpot {
  const PropData& prop;
  const RoadsideSpot& spot;
  Vector3 at;         // foot of the prop, in the world
  float scale = 1;    // a little size variety for plants
  float offset = 0;   // from the road's centreline
};

// A writer for one prop's faces in material, placed at the foot and turned by yaw (degrees).
MeshWriter propWriter(SceneryContext& c, const std::shared_ptr<Material>& material, const PropSpot& p, float yaw,
                      float scale = 1);
Color propColorOr(const PropData& prop, const Color& fallback);
Color jittered(WorldRandom& rng, const Color& c, float amount);

// Plants and stones.
void tree(SceneryContext& c, const PropSpot& p);
void paintedTree(SceneryContext& c, const PropSpot& p);
void pine(SceneryContext& c, const PropSpot& p);
void clippedTree(SceneryContext& c, const PropSpot& p);
void palm(SceneryContext& c, const PropSpot& p);
void cactus(SceneryContext& c, const PropSpot& p);
void rock(SceneryContext& c, const PropSpot& p);

// Street furniture.
void lamp(SceneryContext& c, const PropSpot& p);
void twinLamp(SceneryContext& c, const PropSpot& p);
void parisLamp(SceneryContext& c, const PropSpot& p);
void lantern(SceneryContext& c, const PropSpot& p);
void silkLantern(SceneryContext& c, const PropSpot& p);
void vendingMachine(SceneryContext& c, const PropSpot& p);
void hydrant(SceneryContext& c, const PropSpot& p);
void kiosk(SceneryContext& c, const PropSpot& p);
void cab(SceneryContext& c, const PropSpot& p);

// Claims the ground for a prop at `at` beside road when it stands behind the barrier of every
// road near it and out of the water; returns whether it did.
bool claimRoadside(SceneryContext& c, const Vector3& at, int road, float yaw, Vector2 halfExtents, bool small);

// A pole whose cables cross the road to a second pole on the far side.
void wirePole(SceneryContext& c, const PropSpot& p);
