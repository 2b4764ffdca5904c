// The windowed driver: an SDL window with a GL 3.3 core context, real input and sound.
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <optional>
#include <string>

#include "app/benchmark.h"
#include "app/game_frame.h"
#include "app/frame_limiter.h"
#include "app/game_hooks.h"
#include "app/game_icon.h"
#include "app/safe_start.h"
#include "app/window_fit.h"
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
#include "platform/scene/scene_manager.h"

namespace {
void toggleFullscreen(SDL_Window* window) {
  bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Keys the window handles itself (full screen, screenshot); the game never sees them.
bool isWindowKey(const SDL_Keysym& key) {
  const bool altEnter = (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT);
  return key.sym == SDLK_F11 || key.sym == SDLK_F12 || altEnter;
}

// The title bar and the task switcher show the game's own icon.
void setWindowIcon(SDL_Window* window) {
  constexpr int kSize = 64;
  art::Image icon = GameIcon::draw(kSize);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), kSize, kSize, 32, kSize * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

struct Window {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  ~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

// The part of the window's display it may cover; zero when SDL cannot tell.
PixelSize usableDisplaySize(int displayIndex) {
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(displayIndex, &bounds) != 0) return {};
  return {bounds.w, bounds.h};
}

// SDL, a window no larger than the display can show, its icon and a GL 3.3 core context.
bool openWindow(const Options& options, Window& w, std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const PixelSize size = fitWindowToDisplay({options.width, options.height}, usableDisplaySize(0));
  w.window = SDL_CreateWindow("Circuit Six", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                              flags);
  if (!w.window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  setWindowIcon(w.window);
  w.context = SDL_GL_CreateContext(w.window);
  if (!w.context) {
    error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_SetSwapInterval(1);
  Debug::info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

struct WindowEvents {
  bool quit = false;
  bool screenshotKey = false;  // F12 this frame
};

// This frame's events: the window's own keys (full screen, screenshot) are taken here and
// never reach the game; focus changes pause and resume it as the system would.
WindowEvents pollWindowEvents(SDL_Window* window, SdlInput& input, Engine& engine) {
  WindowEvents events;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    RenderHooks::processEvent(e);
    if (e.type == SDL_KEYDOWN && isWindowKey(e.key.keysym)) {
      input.takeWindowKey(e);
      if (e.key.repeat) continue;
      if (e.key.keysym.sym == SDLK_F12)
        events.screenshotKey = true;
      else
        toggleFullscreen(window);
      continue;
    }
    input.processEvent(e);
    if (e.type == SDL_QUIT) events.quit = true;
    // A pad pulled out mid-race leaves the player without control: pause as for focus loss.
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) engine.applicationPause(true);
    if (e.type == SDL_WINDOWEVENT) {
      // Switching away is the desktop's "paused by the system".
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        engine.applicationPause(true);
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
        engine.applicationPause(false);
    }
  }
  return events;
}

// The start got through once the main menu, or the scene this run asked for, has drawn.
bool startReached(const Options& options) {
  const bool chosenScene = !options.scene.empty() || options.level || options.quickRace;
  return chosenScene || SceneManager::activeSceneName() == "MainMenu";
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

PixelSize RenderHooks::usableSizeOf(SDL_Window* window) { return usableDisplaySize(SDL_GetWindowDisplayIndex(window)); }

RunResult runWindowed(const Options& options, std::string& error) {
  RunResult result;
  Window w;
  if (!openWindow(options, w, error)) return result;

  // The player's saved window mode, unless this run's command line chose one.
  const std::optional<DisplaySettings> saved = DisplaySettings::load();
  if (!options.sizeGiven && !options.fullscreen && saved) saved->apply();
  const bool uncapped = options.benchmark || (saved && saved->uncappedFrameRate);
  SDL_DisplayMode mode{};
  FrameLimiter limiter(SDL_GetWindowDisplayMode(w.window, &mode) == 0 ? mode.refresh_rate : 0);

  SdlInput input;
  Device::setVibrateHook([&input] { return input.rumble(150); });
  openSdlAudio();
  RenderHooks::init(w.window, w.context);

  Engine& engine = Engine::instance();
  FrameHooks hooks = gameFrameHooks([&input] { return input.takeFrame(); });
  hooks.advanceAudio = nullptr;  // the sound device's callback mixes and keeps the voices' time
  // The save notice draws over the game's own GUI pass.
  hooks.endGui = [] {
    SaveNotice::onGUI();
    Gui::endFrame();
  };
  auto started = std::chrono::steady_clock::now();
  auto last = started;
  bool running = true;
  while (running) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(w.window, &width, &height);
    input.setWindowSize(width, height);

    const WindowEvents events = pollWindowEvents(w.window, input, engine);
    if (events.quit) running = false;
    const bool screenshotKey = events.screenshotKey;

    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    if (options.benchmark && result.frames > 0) result.frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;

    bool stop = false;
    FrameView view{width, height, [&] {
      RenderHooks::renderScene(width, height);
      if (options.benchmark) {
        long long triangles = 0, draws = 0;
        RenderHooks::lastFrameCounts(triangles, draws);
        result.trianglesDrawn += triangles;
        result.drawCalls += draws;
      }
    }, [&] {
      if (screenshotKey) RenderHooks::screenshotToDataDirectory(width, height);
      result.frames++;
      stop = !running || runShouldStop(options, result.frames);
      if (stop && !options.screenshot.empty()) RenderHooks::writeScreenshot(options.screenshot, width, height);
      SDL_GL_SwapWindow(w.window);
      if (result.frames == 1) {
        result.firstFrameSeconds = Benchmark::secondsSinceProcessStart();
        Debug::log("first frame done " + std::to_string(result.firstFrameSeconds) + " s after the start");
      }
      if (startReached(options)) SafeStart::succeeded();
      if (!uncapped) limiter.wait();
    }};
    runFrame(hooks, dt, view);
    RenderHooks::applyRequestedResolution(w.window);
    if (stop) break;
  }
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  result.summary = GameHooks::summaryJson(result);
  result.scene = engine.scene().name();
  result.gameSeconds = Time::time();
  closeWindowedRun();
  return result;
}
