#include "menus/splash_script.h"

#include "platform/core/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/image.h"

void SplashScript::awake() {
  Debug::log("splash asks for " + std::to_string(requestedResolution.width) + "x" +
             std::to_string(requestedResolution.height) + " full screen; the window keeps the player's display settings");
  Screen::setSleepTimeout(Screen::kNeverSleep);
}

void SplashScript::start() { startCoroutine(show()); }

Routine SplashScript::show() {
  if (sceneName.empty()) co_return;
  co_await wait(1.0f);
  co_await wait(1.0f);
  Debug::log("shoring level");
  async = SceneManager::loadSceneAsync(sceneName);
  // Captures only this: gcc 12 may destroy a co_await operand's temporaries twice, so nothing
  // with a reference count goes into one. async keeps the load alive while the routine waits.
  co_await until([this] { return async->isDone; });
}

void SplashScript::update() {
  if (async && bar) bar->fillAmount = async->progress;
}
