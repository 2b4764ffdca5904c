/*
 * Holds the class-wide race state, which an EngineReset callback returns to START, and looks the
 * race up by object name afresh on each find call.
 */
#include "vehicles/race_view.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

GAME_STATE RaceView::gameState = GAME_STATE::START;

RaceView* RaceView::find() {
  GameObject* object = Engine::instance().scene().find(OBJECT_NAME);
  return object ? object->getComponent<RaceView>() : nullptr;
}

namespace {
const EngineReset resetRaceState{[] { RaceView::gameState = GAME_STATE::START; }};
}  // namespace
