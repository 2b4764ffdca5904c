/*
 * Keeps the display state in file-level variables that the game and the driver both reach through
 * static methods. A resolution request does not touch the stored width and height; those change
 * through setSize.
 */
#include "platform/render/screen.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace {
int g_width = 800, g_height = 480;
bool g_fullScreen = false;
bool g_reported = false;
// Taking a request empties g_pending, while g_last keeps its copy until reset.
std::optional<Screen::Resolution> g_pending, g_last;
int g_sleepTimeout = Screen::kSystemSetting;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::setSize(int width, int height) {
  // A window reported as 0 x 0 is stored as 1 x 1, so dividing by either side stays defined.
  g_width = std::max(width, 1);
  g_height = std::max(height, 1);
}

void Screen::setResolution(int width, int height, bool fullScreen) {
  Resolution r{std::max(width, 1), std::max(height, 1), fullScreen};
  g_pending = r;
  g_last = r;
  g_fullScreen = fullScreen;
}

// Hands each request over once; a second call without a new setResolution gets an empty optional.
std::optional<Screen::Resolution> Screen::takeResolutionRequest() {
  auto r = g_pending;
  g_pending.reset();
  return r;
}

std::optional<Screen::Resolution> Screen::lastRequestedResolution() { return g_last; }

bool Screen::fullScreen() { return g_fullScreen; }

void Screen::reportFullScreen(bool fullScreen) {
  g_fullScreen = fullScreen;
  g_reported = true;
}

bool Screen::fullScreenReported() { return g_reported; }

int Screen::sleepTimeout() { return g_sleepTimeout; }
void Screen::setSleepTimeout(int seconds) { g_sleepTimeout = seconds; }

// Repeats the initial values at the top, so change both together.
void Screen::reset() {
  g_width = 800;
  g_height = 480;
  g_fullScreen = false;
  g_reported = false;
  g_pending.reset();
  g_last.reset();
  g_sleepTimeout = kSystemSetting;
}

namespace {
const EngineReset resetScreen{[] { Screen::reset(); }};
}  // namespace
