// Switching away from the window pauses a race a player drives, and never one the computer
// drives to its end (the autopilot, a benchmark).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/input/sdl_input.h"
#include "platform/window/game_window.h"

namespace {

// Keeps every pause call in order, so a test can tell a pause, a resume and no call at all apart.
class PauseRecorder : public Component {
 public:
  void onApplicationPause(bool paused) override { calls.push_back(paused); }
  std::vector<bool> calls;
};

// The event starts zeroed, so only its type and the kind of change are set.
SDL_Event windowEvent(Uint8 change) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = change;
  return e;
}

SDL_Event padRemoved() {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = 4242;  // no pad of ours
  return e;
}

TEST(GameWindowAway, SwitchingAwayPausesOnlyARunSomebodyPlays) {
  Engine& engine = Engine::instance();
  // The engine is one shared instance; objects of earlier tests must be gone before the recorder
  // is added.
  engine.resetAll();
  std::string error;
  std::unique_ptr<GameWindow> window = GameWindow::open("away", {320, 200}, false, {}, error);
  ASSERT_TRUE(window) << error;
  SdlInput input;
  // The recorder lives in the engine's scene, so the reference holds only until the resetAll at
  // the end.
  PauseRecorder& recorder = engine.scene().createObject("Recorder").addComponent<PauseRecorder>();

  struct Case {
    const char* name;
    SDL_Event event;
    bool paused;
  };
  const Case cases[] = {
      {"focus lost", windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true},
      {"minimised", windowEvent(SDL_WINDOWEVENT_MINIMIZED), true},
      {"pad pulled out", padRemoved(), true},
      {"focus back", windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), false},
  };
  for (bool somebodyPlays : {true, false}) {
    window->setPausesWhenAway(somebodyPlays);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (somebodyPlays ? ", played" : ", self-driven"));
      // Opening a window can queue focus events of its own. They are handled first and their calls
      // cleared, so that what is recorded next comes from the pushed event.
      window->pollEvents(input, engine);  // whatever the display itself sent
      recorder.calls.clear();
      // SDL_PushEvent takes a non-const pointer, and the case is const.
      SDL_Event e = c.event;
      ASSERT_EQ(SDL_PushEvent(&e), 1);
      window->pollEvents(input, engine);
      // Searches for the expected value instead of comparing the whole list, since the display may
      // add events in between.
      const bool heard = std::find(recorder.calls.begin(), recorder.calls.end(), c.paused) != recorder.calls.end();
      EXPECT_EQ(heard, somebodyPlays);
      if (!somebodyPlays) {
        // A self-driven run must hear nothing, neither a pause nor a resume.
        EXPECT_TRUE(recorder.calls.empty());
      }
    }
  }
  window.reset();
  engine.resetAll();
}

}  // namespace
