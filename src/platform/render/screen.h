#pragma once
// The window's drawable size as the driver reports it, plus requests the game makes of the
// display (a resolution, the sleep time-out) for the driver to carry out.
#include <optional>

class Screen {
 public:
  // Pixels; set by the driver from the window's drawable size (800 x 480 headless).
  static int width();
  static int height();
  static void setSize(int width, int height);

  struct Resolution {
    int width;
    int height;
    bool fullScreen;
  };
  // Records a request; the driver takes it with takeResolutionRequest and applies it.
  static void setResolution(int width, int height, bool fullScreen);
  static std::optional<Resolution> takeResolutionRequest();
  static std::optional<Resolution> lastRequestedResolution();
  // Whether the window is full screen: as last requested, or as the driver last reported it.
  static bool fullScreen();
  // The windowed driver reports the window's real state every frame (F11 changes it too).
  static void reportFullScreen(bool fullScreen);
  static bool fullScreenReported();

  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;
  // Seconds of no input before the display may dim, or kNeverSleep / kSystemSetting.
  static int sleepTimeout();
  static void setSleepTimeout(int seconds);

  static void reset();
};
