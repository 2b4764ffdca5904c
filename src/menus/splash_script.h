#pragma once
// The start-up scene's splash: two seconds after it starts it loads sceneName asynchronously
// and fills the bar with the load's progress.
//
// The splash asks for an 800 x 480 full screen. On the desktop the player's own window choice
// (DisplaySettings, applied by the app at start-up) wins, so the request is only recorded in
// requestedResolution and the log; the screen is kept from sleeping as asked.
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/render/screen.h"

class Image;
struct AsyncOperation;

class SplashScript : public Component {
 public:
  static inline std::string sceneName = "MainMenu";
  static constexpr Screen::Resolution requestedResolution{800, 480, true};

  // Filled to the load's progress; may be absent.
  Image* bar = nullptr;

  const AsyncOperation* loading() const { return async.get(); }

  void awake() override;
  void start() override;
  void update() override;

 private:
  Routine show();
  std::shared_ptr<AsyncOperation> async;
};
