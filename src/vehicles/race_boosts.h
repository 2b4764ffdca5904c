#pragma once
// The one-race boosts bought before a race. They are part of the race's class-wide
// configuration (GameData carries them); they live here because the car acts on two of them.
struct RaceBoosts {
  static inline bool isFirstRacer = false;    // start on the front grid point
  static inline bool isNitroFull = false;     // start with a full nitro bar
  static inline bool isDoubleReward = false;  // reward doubled at a win
};
