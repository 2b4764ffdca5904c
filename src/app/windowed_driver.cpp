// The windowed driver: the game's window with a GL 3.3 core context, real input and sound.
#include <chrono>
#include <optional>
#include <string>

#include "app/benchmark.h"
#include "app/game_frame.h"
#include "app/frame_limiter.h"
#include "app/game_hooks.h"
#include "app/game_icon.h"
#include "app/redraw_gate.h"
#include "app/safe_start.h"
#include "app/render_hooks.h"
#include "app/run_options.h"
#include "app/save_notice.h"
#include "menus/settings_display.h"
#include "platform/ads/ads.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/gui/gui_backend.h"
#include "platform/gui/pointer.h"
#include "platform/input/sdl_input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/window/game_window.h"

namespace {
// A window no larger than the display can show, with the game's icon.
std::unique_ptr<GameWindow> openWindow(const Options& options, std::string& error) {
  constexpr int kIconSize = 64;
  const art::Image icon = GameIcon::draw(kIconSize);
  return GameWindow::open("Circuit Six", {options.width, options.height}, options.fullscreen, {kIconSize, icon.pixels.data()},
                          error);
}

// The start got through once the main menu, or the scene this run asked for, has drawn.
bool startReached(const Options& options) {
  const bool chosenScene = !options.scene.empty() || options.level || options.quickRace;
  return chosenScene || SceneManager::activeSceneName() == "MainMenu";
}

// A window the player changed (F11, a dragged size) opens the same way next run; one only set
// by this run's command line is not kept.
void rememberWindow(const GameWindow& window) {
  if (!window.playerChangedWindow()) return;
  DisplaySettings s = DisplaySettings::load().value_or(DisplaySettings{});
  s.fullScreen = window.isFullScreen();
  const PixelSize w = window.windowedSize();
  if (w.width >= DisplaySettings::MIN_WIDTH && w.width <= DisplaySettings::MAX_WIDTH &&
      w.height >= DisplaySettings::MIN_HEIGHT && w.height <= DisplaySettings::MAX_HEIGHT)
    s.window = {w.width, w.height};
  s.save();
}

// The scene goes while the GL context and the renderer still exist (its GPU objects, and the
// capture tool's writer threads, end with it).
void closeWindowedRun() {
  SceneManager::reset();
  Engine::instance().reset();
  RenderHooks::shutdown();
  closeSdlAudio();
  Device::setVibrateHook(nullptr);
}
}  // namespace

RunResult runWindowed(const Options& options, std::string& error) {
  RunResult result;
  std::unique_ptr<GameWindow> window = openWindow(options, error);
  if (!window) return result;
  // The autopilot (a benchmark drives with it too) needs nobody: switching away must not stop it.
  window->setPausesWhenAway(!options.autopilot);

  // The player's saved window mode, unless this run's command line chose one.
  const std::optional<DisplaySettings> saved = DisplaySettings::load();
  if (!options.sizeGiven && !options.fullscreen && saved) saved->apply();
  const bool uncapped = options.benchmark || (saved && saved->uncappedFrameRate);
  FrameLimiter limiter(window->refreshRate());

  SdlInput input;
  Device::setVibrateHook([&input] { return input.rumble(150); });
  openSdlAudio();
  RenderHooks::init(*window);

  Engine& engine = Engine::instance();
  FrameHooks hooks = gameFrameHooks([&input] { return input.takeFrame(); });
  hooks.advanceAudio = nullptr;  // the sound device's callback mixes and keeps the voices' time
  // The save notice draws over the game's own GUI pass. The 3D scene is drawn after the GUI
  // pass has laid out, so a frame that would show the picture already on screen can skip both
  // (RedrawGate).
  hooks.endGui = [] {
    SaveNotice::onGUI();
    Gui::finishFrame();
  };
  RedrawGate gate;
  float lastGameTime = -1;
  auto started = std::chrono::steady_clock::now();
  auto last = started;
  bool running = true;
  while (running) {
    const auto [width, height] = window->drawableSize();
    input.setWindowSize(width, height);

    const GameWindow::Events events = window->pollEvents(input, engine);
    if (events.quit) running = false;
    const bool screenshotKey = events.screenshotKey;

    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    if (options.benchmark && result.frames > 0) result.frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;

    bool stop = false;
    FrameView view{width, height, [&] { RenderHooks::setScreenSize(width, height); }, [&] {
      result.frames++;
      stop = !running || runShouldStop(options, result.frames);
      const bool screenshot = screenshotKey || (stop && !options.screenshot.empty());
      // Game time moving under a camera changes the picture; no need to sign it.
      const bool gameTimeMoved = Time::time() != lastGameTime && !Camera::allCameras(engine.scene()).empty();
      lastGameTime = Time::time();
      RedrawGate::Frame frame{uncapped || events.any || screenshot || gameTimeMoved, 0, std::chrono::steady_clock::now()};
      if (!frame.forced) frame.signature = RenderHooks::frameSignature(width, height);
      if (gate.shouldDraw(frame)) {
        RenderHooks::renderScene(width, height);
        Gui::drawFinishedFrame();
        if (options.benchmark) {
          long long triangles = 0, draws = 0;
          RenderHooks::lastFrameCounts(triangles, draws);
          result.trianglesDrawn += triangles;
          result.drawCalls += draws;
        }
        if (screenshotKey) RenderHooks::screenshotToDataDirectory(width, height);
        if (stop && !options.screenshot.empty())
          result.screenshotFailed = !RenderHooks::writeScreenshot(options.screenshot, width, height);
        window->swap();
      }
      if (result.frames == 1) {
        result.firstFrameSeconds = Benchmark::secondsSinceProcessStart();
        Debug::log("first frame done " + std::to_string(result.firstFrameSeconds) + " s after the start");
      }
      if (startReached(options)) SafeStart::succeeded();
      if (!uncapped) limiter.wait();
    }};
    runFrame(hooks, dt, view);
    window->applyRequestedResolution();
    if (stop) break;
  }
  rememberWindow(*window);
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  result.summary = GameHooks::summaryJson(result);
  result.scene = engine.scene().name();
  result.gameSeconds = Time::time();
  closeWindowedRun();
  return result;
}
