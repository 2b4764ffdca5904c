#pragma once
// Keeps the player's car on the road, as an arcade car is: once per physics step, when its
// wheels are off the ground but the road is just under them (a crest taken flat out, a kerb,
// a bump), the velocity that would carry it away from the road is taken out; and the car is
// turned back onto its wheels, toward the road's slope when near it and toward upright in the
// air, without touching its heading. A car far above any road (off a bridge) just falls.
class CarData;

namespace GroundHold {
// Beyond its suspension's reach, a wheel this near the ground still counts as near, units.
inline constexpr float NEAR_GROUND = 0.75f;
// Share per second of the tilt from the road's slope (or from upright) turned back.
inline constexpr float UPRIGHT_RATE = 6.0f;
// Share of the pitch and roll spin kept per physics step near the road.
inline constexpr float TILT_SPIN_KEPT = 0.8f;

void apply(CarData& car, float dtSeconds);
}  // namespace GroundHold
