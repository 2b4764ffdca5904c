#pragma once
// The three-slot carousel of map tiles that the career and quick race screens share: the tile
// at position index of Maps is in the centre slot, previndex on the left and nextindex on the
// right (wrapping around); the arrow buttons slide it by one tile, at most once per 0.6 s of
// game time. Only the centre tile's buttons can be pressed.
#include <vector>

#include "platform/core/component.h"

class GameObject;

class MapCarousel : public Component {
 public:
  // Shortest game-clock time between two accepted slides, seconds.
  static constexpr float SLIDE_GUARD_SECONDS = 0.6f;

  // The tiles; position i holds the tile whose index is i. Set by the scene builder.
  std::vector<GameObject*> Maps;

  int index = 0;
  int previndex = 0;
  int nextindex = 1;
  bool firstTime = false;
  float animationTime = 0.3f;  // game clock of the last accepted slide

  // Bound to the arrow buttons.
  void SlideToRight();
  void SlideToLeft();

 protected:
  // Centres the tile at startIndex (folded into the tiles: too large gives 0, negative the
  // last), hides the others and brings the three in at once.
  void setUpCarousel(int startIndex);

 private:
  int count() const { return static_cast<int>(Maps.size()); }
  GameObject* tile(int position) const;
  void recomputeNeighbours();
  bool acceptSlide();
  void placeSlots();
};

// Makes every button on the tile and under it pressable or not.
void setTileInteractable(GameObject* tile, bool interactable);
