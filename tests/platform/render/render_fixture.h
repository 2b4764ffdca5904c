#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/quality_settings.h"
#include "platform/render/screen.h"

// A fresh engine and scene per test with the render settings back at their defaults, and
// the log lines written during the test.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::instance().resetAll();
    Engine::instance().loadSceneNow("Test", nullptr);
    Debug::setEcho(false);
    listener_ = Debug::addListener([this](std::string_view line) { log_.emplace_back(line); });
  }
  void TearDown() override {
    Debug::removeListener(listener_);
    Debug::setEcho(true);
    Engine::instance().resetAll();
  }
  Scene& scene() { return Engine::instance().scene(); }
  void frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) runFrame({}, dt);
  }
  int logLinesContaining(const std::string& text) const {
    int n = 0;
    for (const std::string& l : log_)
      if (l.find(text) != std::string::npos) ++n;
    return n;
  }

  std::vector<std::string> log_;
  int listener_ = 0;
};
