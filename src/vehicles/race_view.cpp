#include "vehicles/race_view.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

RaceView* RaceView::find() {
  GameObject* object = Engine::instance().scene().find(OBJECT_NAME);
  return object ? object->getComponent<RaceView>() : nullptr;
}
