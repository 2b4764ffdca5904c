#pragma once
// Shapes of the landmarks a map names, one function each. A site is where one stands; sizes
// are at scale 1, in units.
#include "content/world/scenery.h"

struct LandmarkSite {
  Vector3 base;
  float yaw;  // degrees
  float s;    // scale
  MeshWriter writer(SceneryContext& c, const std::shared_ptr<Material>& m) const {
    MeshWriter w = c.batch.at(m, base);
    w.setTransform(placement(base, yaw, s));
    return w;
  }
};

// Signs and lights.
void billboard(SceneryContext& c, const LandmarkSite& site);
// A tall column of stacked lit panels in a steel frame, its faces along the site's z (Tokyo's
// streets carry it as a prop).
void neonSign(SceneryContext& c, const LandmarkSite& site);
// A row of casino towers with lit bands and a pylon sign, along the site's x.
void casinoStrip(SceneryContext& c, const LandmarkSite& site);

// Water.
// A humped footbridge across a river, its span along the site's x.
void moonBridge(SceneryContext& c, const LandmarkSite& site);
// A timber water tank on steel legs on top of a brick block.
void waterTower(SceneryContext& c, const LandmarkSite& site);
