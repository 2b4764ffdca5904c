/*
 * Looks up paths and switches the checkpoint objects by game mode. start and resetCheckPoint act
 * in opposite modes, and both skip null or destroyed entries, so the list may keep pointers to
 * destroyed checkpoints.
 */
#include "race/map.h"

#include "platform/core/game_object.h"
#include "race/game_data.h"

Path* Map::pathAt(int index) const {
  if (index < 0 || index >= static_cast<int>(pathList.size())) return nullptr;
  return pathList[static_cast<size_t>(index)];
}

void Map::resetCheckPoint() {
  if (GameData::selectedMode != GAME_MODE::CHECK_POINT) return;
  for (GameObject* checkPoint : checkPointList)
    if (checkPoint && !checkPoint->isDestroyed()) checkPoint->setActive(true);
}

void Map::start() {
  if (GameData::selectedMode == GAME_MODE::CHECK_POINT) return;
  for (GameObject* checkPoint : checkPointList)
    if (checkPoint && !checkPoint->isDestroyed()) checkPoint->setActive(false);
}
