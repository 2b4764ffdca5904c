// What one frame reports for the events that arrived during it, through the SDL backend the
// window uses. Built from plain SDL_Event values: no window, no display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input.h"

namespace {
// The event starts zeroed, so fields not set here have a known value. SDL marks the repeats of a
// held key with this flag on further key-down events.
SDL_Event keyEvent(bool down, SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}
SDL_Event padEvent(bool down, SDL_GameControllerButton button) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}
SDL_Event mouseEvent(bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, while mouse events carry
// pixels.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
const SDL_Event kDown = keyEvent(true, SDL_SCANCODE_RIGHT), kUp = keyEvent(false, SDL_SCANCODE_RIGHT);
}  // namespace

class SdlFrames : public ::testing::Test {
 protected:
  void SetUp() override { Engine::instance().resetAll(); }
  void TearDown() override { Engine::instance().resetAll(); }
  // Delivers the events, then starts the frame as the driver does.
  void frame(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& e : events) sdl.processEvent(e);
    Input::beginFrame(sdl.takeFrame());
  }
  // One backend serves all frames of a test, so keys and fingers held at the end of one frame are
  // still held in the next.
  SdlInput sdl;
};

TEST_F(SdlFrames, EveryPressInsideOneFrameCountsOnce) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    int presses;
    bool released, heldAfter;
  };
  // Comparing only the held state at both ends of a frame would miss most of these: "down+up"
  // starts and ends released, and "down+up+down" looks like a single press. The repeat event adds
  // no press, because the key never went up.
  const std::vector<Case> cases = {
      {"down+up", {kDown, kUp}, 1, true, false},
      {"down+up+down", {kDown, kUp, kDown}, 2, true, true},
      {"two taps", {kDown, kUp, kDown, kUp}, 2, true, false},
      {"down with key repeats", {kDown, keyEvent(true, SDL_SCANCODE_RIGHT, true)}, 1, false, true},
      {"nothing", {}, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Some cases end with the key held. Both Input and the backend keep that state, so each case
    // resets one and makes a new copy of the other.
    Input::reset();
    SdlInput fresh;
    for (const SDL_Event& e : c.events) fresh.processEvent(e);
    Input::beginFrame(fresh.takeFrame());
    EXPECT_EQ(Input::keyPresses(KeyCode::RightArrow), c.presses);
    // The yes-or-no answer has to agree with the count: two presses in one frame still give one
    // true.
    EXPECT_EQ(Input::getKeyDown(KeyCode::RightArrow), c.presses > 0);
    EXPECT_EQ(Input::getKeyUp(KeyCode::RightArrow), c.released);
    EXPECT_EQ(Input::getKey(KeyCode::RightArrow), c.heldAfter);
    // The next, empty frame reports no edge again and keeps the held state.
    Input::beginFrame(fresh.takeFrame());
    EXPECT_FALSE(Input::getKeyDown(KeyCode::RightArrow));
    EXPECT_FALSE(Input::getKeyUp(KeyCode::RightArrow));
    EXPECT_EQ(Input::getKey(KeyCode::RightArrow), c.heldAfter);
  }
}

TEST_F(SdlFrames, PadButtonsAndTriggersGiveEdgesToo) {
  frame({padEvent(true, SDL_CONTROLLER_BUTTON_START), padEvent(false, SDL_CONTROLLER_BUTTON_START)});
  EXPECT_TRUE(Input::getKeyDown(KeyCode::JoystickStart));
  EXPECT_TRUE(Input::getKeyUp(KeyCode::JoystickStart));
  EXPECT_FALSE(Input::getKey(KeyCode::JoystickStart));

  // A trigger is an axis in SDL and sends no button events, so its edges have to be worked out
  // from the values.
  SDL_Event pull{}, letGo{};
  pull.type = letGo.type = SDL_CONTROLLERAXISMOTION;
  pull.caxis.axis = letGo.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERLEFT;
  pull.caxis.value = 30000;
  letGo.caxis.value = 0;
  // A second value while the trigger is already pulled must not count as another press, so the
  // three events give one press and one release.
  SDL_Event pullMore = pull;
  pullMore.caxis.value = 32000;
  frame({pull, pullMore, letGo});
  EXPECT_EQ(Input::keyPresses(KeyCode::JoystickLeftTrigger), 1);
  EXPECT_TRUE(Input::getKeyUp(KeyCode::JoystickLeftTrigger));
}

TEST_F(SdlFrames, StickReportsBothAxes) {
  SDL_Event up{};
  up.type = SDL_CONTROLLERAXISMOTION;
  up.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // SDL's stick values are negative when pushed up. The sign is kept and the value scaled, so
  // -32767 becomes -1.
  up.caxis.value = -32767;
  frame({up});
  EXPECT_FLOAT_EQ(Input::current().leftStickY, -1.0f);
  EXPECT_FLOAT_EQ(Input::current().leftStickX, 0.0f);
}

TEST_F(SdlFrames, QuickClickIsAPressAndAReleaseInOrder) {
  // The window size has to be known before the events arrive, since the height is needed to flip
  // y: 480 - 400 is 80.
  sdl.setWindowSize(800, 480);
  frame({mouseEvent(true, 100, 400), mouseEvent(false, 102, 401)});
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  // The held state follows the last event of the frame, so the button is up although its press was
  // reported.
  EXPECT_FALSE(Input::getMouseButton(0));
  const auto& edges = Input::current().leftButtonEdges;
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_TRUE(edges[0].down);
  EXPECT_FALSE(edges[1].down);
  EXPECT_FLOAT_EQ(edges[0].position.y, 80.0f);  // flipped to bottom-left origin
  frame({});
  EXPECT_TRUE(Input::current().leftButtonEdges.empty());
  EXPECT_FALSE(Input::getMouseButtonUp(0));
}

TEST_F(SdlFrames, TapInsideOneFrameReportsBeganThenEnded) {
  sdl.setWindowSize(800, 480);
  frame({fingerEvent(SDL_FINGERDOWN, 7, 0.25f, 0.5f), fingerEvent(SDL_FINGERUP, 7, 0.25f, 0.5f)});
  // The count is of reports, not fingers: one finger that came and went gives two entries with the
  // same id.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::getTouch(0).fingerId, Input::getTouch(1).fingerId);
  // A quarter of the 800-pixel window.
  EXPECT_FLOAT_EQ(Input::getTouch(0).position.x, 200.0f);
  // An ended touch is reported for one frame only and is gone from the next.
  frame({});
  EXPECT_EQ(Input::touchCount(), 0);

  // Lifted and put down again inside one frame: the lift is not lost.
  frame({fingerEvent(SDL_FINGERDOWN, 3, 0.5f, 0.5f)});
  // The finger is down before and after this frame. Judged by the end states alone, it would seem
  // never to have left, so the order of Ended and Began is checked as well.
  frame({fingerEvent(SDL_FINGERUP, 3, 0.5f, 0.5f), fingerEvent(SDL_FINGERDOWN, 3, 0.6f, 0.5f)});
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);
}

TEST_F(SdlFrames, KeyTakenByTheWindowNeverReachesTheGame) {
  SDL_Event altEnter = keyEvent(true, SDL_SCANCODE_RETURN);
  // The press goes to takeWindowKey() and not to processEvent(), but its release arrives as an
  // ordinary event. That release must be swallowed too, or the game would see a key go up that
  // never went down. The claim ends with it.
  sdl.takeWindowKey(altEnter);
  frame({keyEvent(false, SDL_SCANCODE_RETURN)});
  EXPECT_FALSE(Input::getKeyDown(KeyCode::Return));
  EXPECT_FALSE(Input::getKeyUp(KeyCode::Return));
  // The next Return is the player's again.
  frame({keyEvent(true, SDL_SCANCODE_RETURN), keyEvent(false, SDL_SCANCODE_RETURN)});
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Return));
  EXPECT_TRUE(Input::getKeyUp(KeyCode::Return));
}
