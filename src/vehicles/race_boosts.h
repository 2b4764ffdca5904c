#pragma once
// The one-race boosts bought before a race. They are part of the race's class-wide
// configuration (GameData carries them); they live here because the car acts on two of them.
// All three are false in a fresh process.
struct RaceBoosts {
  static bool isFirstRacer;    // start on the front grid point
  static bool isNitroFull;     // start with a full nitro bar
  static bool isDoubleReward;  // reward doubled at a win
};
