#pragma once
// The loading panel every menu and race scene carries, hidden at first. A screen leaves by
// setting LoadingScreen::sceneName and then showing the panel: showing it starts an
// asynchronous load of that scene and the bar follows the load's progress.
#include <memory>
#include <string>

#include "platform/core/component.h"

class Image;
struct AsyncOperation;

class LoadingScreen : public Component {
 public:
  // The scene the next shown panel loads; class-wide, it keeps its value across scenes.
  // "MainMenu" in a fresh process; defined beside its reset in the .cpp.
  static std::string sceneName;
  // The scenes of the last hand-off (empty before the first), so a screen can go back to
  // where it was opened from.
  struct HandOff {
    std::string from, to;
  };
  static HandOff lastHandOff;

  // Filled to the load's progress (0..1); may be absent.
  Image* bar = nullptr;

  // The load started by the last showing; null before the first, and when sceneName was empty.
  const AsyncOperation* loading() const { return async.get(); }

  void onEnable() override;
  void update() override;

 private:
  Routine load();
  std::shared_ptr<AsyncOperation> async;
};
