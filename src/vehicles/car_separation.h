#pragma once
// Car-to-car contact for the player's car. Opponents are carried by their agents, which
// nothing can stop, so the physics alone let them drive into the player's car or throw it
// over the buildings. Once per physics step the player's car is moved out of any opponent it
// is inside, sideways or lengthwise only, and loses the part of its velocity that drives into
// that car: a touch pushes, never interpenetrates and never launches. Against a barrier or a
// building the opponent is moved aside instead, as far as the player's car cannot go.
#include <vector>

class CarData;
class GameObject;

namespace CarSeparation {
// Cars closer than this are left to touch, units.
inline constexpr float SLOP = 0.02f;

// others: the race's cars; the player's own and missing ones are skipped. True when it had to
// part the car from one.
bool apply(CarData& player, const std::vector<GameObject*>& others);
}  // namespace CarSeparation
