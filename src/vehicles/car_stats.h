#pragma once
// The player's car stats from the car and its upgrade levels (0..5 each). Cars without a
// profile (OTO, anything outside 0..9) get fixed stats and no upgrades.
struct CarStats {
  float initialTopSpeed = 60;    // world units per second
  float initialMaxTorque = 1000;
  float nitroRate = 15;          // charge burnt per second while nitro burns
  float handling = 0.05f;        // steering-assist fraction per physics step
};

struct CarUpgrades {
  int speed = 0;
  int acceleration = 0;
  int nitro = 0;
  int handling = 0;
};

// carName is a CAR_NAME value.
CarStats carStatsFor(int carName, const CarUpgrades& upgrades);
