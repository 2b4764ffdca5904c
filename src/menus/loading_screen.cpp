#include "menus/loading_screen.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/image.h"

std::string LoadingScreen::sceneName = "MainMenu";
LoadingScreen::HandOff LoadingScreen::lastHandOff;

void LoadingScreen::onEnable() { startCoroutine(load()); }

Routine LoadingScreen::load() {
  // An empty name leaves the panel up with nothing to do.
  if (sceneName.empty()) co_return;
  lastHandOff = {gameObject().scene().name(), sceneName};
  async = SceneManager::loadSceneAsync(sceneName);
  Debug::log("start loading");
  // Captures only this: gcc 12 may destroy a co_await operand's temporaries twice, so nothing
  // with a reference count goes into one. async keeps the load alive while the routine waits.
  co_await until([this] { return async->isDone; });
}

void LoadingScreen::update() {
  if (async && bar) bar->fillAmount = async->progress;
}

namespace {
const EngineReset resetHandOff{[] {
  LoadingScreen::sceneName = "MainMenu";
  LoadingScreen::lastHandOff = {};
}};
}  // namespace
