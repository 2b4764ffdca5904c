#pragma once
// Collision layers the vehicles react to. The scenes put objects on these numbers and the
// contact code tests them by number.
namespace VehicleLayers {
inline constexpr int DEFAULT = 0;     // no crash reaction, no sparks
inline constexpr int SCRAPE = 8;      // barriers: crash on first contact, slow-down and sparks
inline constexpr int NO_CRASH = 9;    // excluded from crash reactions
inline constexpr int ENEMY_CAR = 10;  // opponents (set by the car manager)
inline constexpr int PLAYER_CAR = 11;
inline constexpr int ITEM = 12;         // pick-up triggers: "BlueNitro", "RedNitro", "Dollar"
inline constexpr int SCENERY = 13;     // buildings: the race camera keeps out of them
inline constexpr int CHECK_POINT = 15; // checkpoint triggers
}  // namespace VehicleLayers
