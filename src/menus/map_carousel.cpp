/*
 * Keeps three neighbouring tiles in view and moves them one place per accepted slide. Set-up and
 * slides share one pattern: change index, derive both neighbours from it, then start the show and
 * hide routines and place the slots. Positions wrap at both ends, and the time guard keeps slides
 * from following each other too closely.
 */
#include "menus/map_carousel.h"

#include "menus/show_or_hide_later.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"

void setTileInteractable(GameObject* tile, bool interactable) {
  if (!tile) return;
  // The true argument takes in inactive children, so a hidden tile's buttons are set too.
  for (Button* b : tile->getComponentsInChildren<Button>(true)) b->setInteractable(interactable);
}

// Gives null for a position outside Maps, and an entry in Maps may itself be null.
GameObject* MapCarousel::tile(int position) const {
  return position >= 0 && position < count() ? Maps[static_cast<size_t>(position)] : nullptr;
}

// With six tiles, index 0 gives neighbours 5 and 1, and index 5 gives 4 and 0.
void MapCarousel::recomputeNeighbours() {
  previndex = index - 1 < 0 ? count() - 1 : index - 1;
  nextindex = index + 1 >= count() ? 0 : index + 1;
}

void MapCarousel::setUpCarousel(int startIndex) {
  // Without tiles the wrap would produce position -1, so the indices stay as they were.
  if (count() == 0) return;
  index = startIndex;
  if (index >= count()) index = 0;
  if (index < 0) index = count() - 1;
  recomputeNeighbours();
  for (GameObject* t : Maps)
    if (t) t->setActive(false);
  firstTime = true;
  startCoroutine(showOrHideLater(tile(previndex), 0, true, CarouselSlot::LEFT));
  startCoroutine(showOrHideLater(tile(index), 0, true, CarouselSlot::CENTRE));
  startCoroutine(showOrHideLater(tile(nextindex), 0, true, CarouselSlot::RIGHT));
  setTileInteractable(tile(previndex), false);
  setTileInteractable(tile(nextindex), false);
  // The centre comes last: with a single tile all three positions are 0, and it must end up
  // pressable.
  setTileInteractable(tile(index), true);
  firstTime = false;
}

bool MapCarousel::acceptSlide() {
  if (count() == 0) return false;
  if (Time::time() - animationTime < SLIDE_GUARD_SECONDS) return false;
  // Stored only on acceptance, so refused presses do not prolong the wait: after a slide at 10.0,
  // one at 10.5 is refused and one at 10.7 accepted.
  animationTime = Time::time();
  return true;
}

void MapCarousel::placeSlots() {
  setCarouselSlot(tile(previndex), CarouselSlot::LEFT);
  setCarouselSlot(tile(index), CarouselSlot::CENTRE);
  setCarouselSlot(tile(nextindex), CarouselSlot::RIGHT);
  setTileInteractable(tile(previndex), false);
  setTileInteractable(tile(nextindex), false);
  setTileInteractable(tile(index), true);
}

void MapCarousel::SlideToRight() {
  if (!acceptSlide()) return;
  // Started before index moves, while previndex still names the tile that leaves.
  startCoroutine(showOrHideLater(tile(previndex), CAROUSEL_SWAP_DELAY, false, CarouselSlot::HIDDEN));
  index = (index + 1) % count();
  recomputeNeighbours();
  startCoroutine(showOrHideLater(tile(nextindex), firstTime ? 0 : CAROUSEL_SWAP_DELAY, true, CarouselSlot::RIGHT));
  placeSlots();
}

void MapCarousel::SlideToLeft() {
  if (!acceptSlide()) return;
  startCoroutine(showOrHideLater(tile(nextindex), CAROUSEL_SWAP_DELAY, false, CarouselSlot::HIDDEN));
  // A plain remainder would not wrap here, since -1 % 6 is -1 in C++.
  index = index - 1 < 0 ? count() - 1 : index - 1;
  recomputeNeighbours();
  startCoroutine(showOrHideLater(tile(previndex), firstTime ? 0 : CAROUSEL_SWAP_DELAY, true, CarouselSlot::LEFT));
  placeSlots();
}
