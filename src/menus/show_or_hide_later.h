#pragma once
// The carousels' timed routine: after delay seconds of game time it shows or hides a tile and
// sets the tile's animator parameter "Index" to its slot, which moves it there. The career,
// quick race and gallery carousels all use it.
#include <string_view>

#include "platform/core/routine.h"

class GameObject;

// Values of the animators' "Index": where a carousel tile stands.
namespace CarouselSlot {
inline constexpr int HIDDEN = 0;
inline constexpr int LEFT = 1;
inline constexpr int CENTRE = 2;
inline constexpr int RIGHT = 3;
}  // namespace CarouselSlot

inline constexpr std::string_view CAROUSEL_PARAMETER = "Index";
// How long after a slide starts the leaving tile goes and the entering one comes, seconds.
inline constexpr float CAROUSEL_SWAP_DELAY = 0.29f;

// Start it with startCoroutine on a component that outlives the wait (the screen). A delay of
// 0 acts at once. The object must belong to the same scene as that component.
Routine showOrHideLater(GameObject* object, float delay, bool visible, int slot);

// Sets "Index" of the object's animator now; nothing when it has none.
void setCarouselSlot(GameObject* object, int slot);
