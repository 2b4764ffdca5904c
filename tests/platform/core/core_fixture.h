#pragma once
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/frame.h"
#include "platform/core/time.h"

// A fresh engine and scene per test; frames of 1/50 s so one frame is one fixed step.
class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::instance().resetAll();
    Engine::instance().loadSceneNow("Test", nullptr);
  }
  void TearDown() override { Engine::instance().resetAll(); }
  Scene& scene() { return Engine::instance().scene(); }
  void frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) runFrame({}, dt);
  }
};
