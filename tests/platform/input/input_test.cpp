/*
 * Feeds hand-built input frames to Input and checks the edges, axes and overlay that come out.
 * Input compares each frame with the one before it, so every call of frame() stands for one step
 * of the game loop and the order of calls decides which edge is seen. The engine is reset around
 * each test to clear this shared state.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/input/input.h"

class InputEdges : public ::testing::Test {
 protected:
  void SetUp() override { Engine::instance().resetAll(); }
  void TearDown() override { Engine::instance().resetAll(); }
  void frame(std::initializer_list<KeyCode> held) {
    InputFrame f;
    for (KeyCode k : held) f.key(k) = true;
    Input::beginFrame(f);
  }
};

TEST_F(InputEdges, PressedAndReleasedLastOneFrame) {
  frame({KeyCode::Escape});
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::getKey(KeyCode::Escape));
  frame({KeyCode::Escape});
  EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::getKey(KeyCode::Escape));
  frame({});
  EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
  frame({});
  EXPECT_FALSE(Input::getKeyUp(KeyCode::Escape));
}

// Opposite keys cancel to 0. D with the stick at -0.5 gives 1, where a plain sum would give 0.5.
TEST_F(InputEdges, HorizontalAxisFromKeysAndStick) {
  struct Case { std::initializer_list<KeyCode> keys; float stick; float expected; };
  const Case cases[] = {
      {{}, 0.0f, 0.0f},
      {{KeyCode::RightArrow}, 0.0f, 1.0f},
      {{KeyCode::A}, 0.0f, -1.0f},
      {{KeyCode::LeftArrow, KeyCode::D}, 0.0f, 0.0f},
      {{}, -0.5f, -0.5f},
      {{KeyCode::D}, -0.5f, 1.0f},  // a full key press beats a half stick
  };
  for (const Case& c : cases) {
    InputFrame f;
    for (KeyCode k : c.keys) f.key(k) = true;
    f.leftStickX = c.stick;
    Input::beginFrame(f);
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), c.expected);
  }
  EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 0.0f);
}

TEST_F(InputEdges, OverlayIsMergedIntoEveryFrameUntilCleared) {
  Input::overlay().key(KeyCode::Space) = true;
  Input::overlay().leftStickX = 0.7f;
  frame({});
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Space));
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.7f);
  frame({});
  EXPECT_TRUE(Input::getKey(KeyCode::Space));
  // The release shows up in the next frame, the first one without the key merged in.
  Input::overlay().key(KeyCode::Space) = false;
  frame({});
  EXPECT_TRUE(Input::getKeyUp(KeyCode::Space));
}
