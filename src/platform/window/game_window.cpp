/*
 * Owns the SDL window and its OpenGL context, from SDL_Init in open() to SDL_Quit in the
 * destructor, and hands events to the GUI, the input and the engine. Full screen takes two forms:
 * SDL's desktop mode and, when a check some polls later finds that the request had no effect, a
 * borderless window laid over the display. windowed_ keeps the size to go back to, and ownResize_
 * tells a resize made here from one made by the player.
 */
#include "platform/window/game_window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/gui/gui_backend.h"
#include "platform/input/sdl_input.h"
#include "platform/render/screen.h"
#include "platform/window/detail/glx_size.h"

namespace {
// The part of a display a window may cover (the desktop less its panels); zero when SDL
// cannot tell.
PixelSize usableBounds(int displayIndex) {
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(displayIndex, &bounds) != 0) return {};
  return {bounds.w, bounds.h};
}

// Keys the window handles itself (full screen, screenshot); the game never sees them.
bool isWindowKey(const SDL_Keysym& key) {
  const bool altEnter = (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT);
  return key.sym == SDLK_F11 || key.sym == SDLK_F12 || altEnter;
}

// The title bar and the task switcher show the game's own icon.
void setIcon(SDL_Window* window, const GameWindow::Icon& icon) {
  if (!icon.rgba || icon.size <= 0) return;
  // The surface borrows the icon's pixels, which SDL only reads. SDL_SetWindowIcon makes its own
  // copy, so the surface can be freed at once and the pixels need not outlive this call.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba), icon.size, icon.size, 32,
                                                            icon.size * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}
}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(const std::string& title, PixelSize size, bool fullscreen, const Icon& icon,
                                             std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  // From here on a failed step can simply return null: the destructor deletes whatever exists so
  // far and shuts SDL down.
  std::unique_ptr<GameWindow> w(new GameWindow());
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const PixelSize fitted = fitWindowToDisplay(size, usableBounds(0));
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fitted.width, fitted.height,
                                flags);
  if (!w->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  setIcon(w->window_, icon);
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_SetSwapInterval(1);
  // The fitted size is stored first because noteWindowedSize() returns without reading anything
  // when the window opens in full screen.
  w->windowed_ = fitted;
  w->noteWindowedSize();
  if (fullscreen) {
    w->sizeBeforeFullScreen_ = fitted;  // what the window is without anyone to enlarge it
    w->checkFullScreenIn_ = kFramesToCheckFullScreen;
  }
  Screen::reportFullScreen(w->isFullScreen());
  Debug::info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return w;
}

GameWindow::~GameWindow() {
  // The context goes before its window, and SDL_Quit last, since it ends the video system both
  // belong to.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

PixelSize GameWindow::drawableSize() const {
  const PixelSize real = glxDrawableSize(window_);
  if (real.width > 0 && real.height > 0) return real;
  PixelSize size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

int GameWindow::refreshRate() const {
  SDL_DisplayMode mode{};
  // Zero means the rate is unknown, which is also how SDL reports an unspecified one.
  return SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
}

GameWindow::Events GameWindow::pollEvents(SdlInput& input, Engine& engine) {
  Events events;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    events.any = true;
    Gui::processEvent(e);
    if (e.type == SDL_KEYDOWN && isWindowKey(e.key.keysym)) {
      // Window keys reach the input only through takeWindowKey(). Repeats of a held key stop here
      // too, so holding F11 toggles once.
      input.takeWindowKey(e);
      if (e.key.repeat) continue;
      if (e.key.keysym.sym == SDLK_F12)
        events.screenshotKey = true;
      else
        toggleFullscreen();
      continue;
    }
    input.processEvent(e);
    if (e.type == SDL_QUIT) events.quit = true;
    if (pausesWhenAway_) {
      // A pad pulled out mid-race leaves the player without control: pause as for focus loss.
      if (e.type == SDL_CONTROLLERDEVICEREMOVED) engine.applicationPause(true);
      // Switching away is the desktop's "paused by the system".
      const int change = e.type == SDL_WINDOWEVENT ? int{e.window.event} : int{SDL_WINDOWEVENT_NONE};
      if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_MINIMIZED)
        engine.applicationPause(true);
      else if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_RESTORED)
        engine.applicationPause(false);
    }
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_RESIZED) {
        // A windowed resize that ownResize_ did not announce is taken as the player's. The flag
        // covers one resize event, which clears it.
        if (!ownResize_ && !isFullScreen()) playerChanged_ = true;
        ownResize_ = false;
        noteWindowedSize();
      }
    }
  }
  // This runs once per poll, after the queue is drained, so checkFullScreenIn_ counts polls and
  // not events.
  checkFullScreenTookEffect();
  return events;
}

void GameWindow::toggleFullscreen() {
  setFullScreen(!isFullScreen());
  // setFullScreen() also serves resolution requests, so a full-screen change is marked as the
  // player's only here.
  playerChanged_ = true;
}

void GameWindow::setFullScreen(bool on) {
  if (on == isFullScreen()) return;
  ownResize_ = true;
  if (on) {
    // The size has to be noted before the switch, as noteWindowedSize() does nothing once the
    // window is full screen.
    noteWindowedSize();
    sizeBeforeFullScreen_ = glxDrawableSize(window_);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    checkFullScreenIn_ = kFramesToCheckFullScreen;
  } else if (coveringDisplay_) {
    // SDL regards the covering window as an ordinary one, so leaving its full-screen mode would
    // change nothing; border, size and position are put back by hand.
    coveringDisplay_ = false;
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
  }
  Screen::reportFullScreen(isFullScreen());
}

void GameWindow::checkFullScreenTookEffect() {
  // Zero means no check is pending. Otherwise each call takes one off, and the test runs when the
  // count reaches zero: from 3, on the third call.
  if (checkFullScreenIn_ == 0 || --checkFullScreenIn_ > 0) return;
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) return;
  // Without a window manager nobody carries the request out: the window keeps its size while
  // SDL believes it covers the display. Cover the display ourselves, as a plain window.
  const PixelSize real = glxDrawableSize(window_);
  SDL_Rect display{};
  if (real.width <= 0 || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) return;
  // A window manager that is still at it has changed the size by now; only one untouched is
  // taken for a request nobody carried out.
  if (real != sizeBeforeFullScreen_ || (real.width >= display.w && real.height >= display.h)) return;
  Debug::log("full screen was not carried out (no window manager?): covering the display with the window");
  // SDL has to leave its full-screen state first, because it holds back border and size changes
  // while it believes the window is full screen.
  SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, display.x, display.y);
  SDL_SetWindowSize(window_, display.w, display.h);
  coveringDisplay_ = true;
  ownResize_ = true;
  Screen::reportFullScreen(true);
}

bool GameWindow::isFullScreen() const {
  return coveringDisplay_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GameWindow::noteWindowedSize() {
  // A pending check blocks this as well: the size reported then may belong to the full-screen
  // switch and would spoil the one to go back to.
  if (isFullScreen() || checkFullScreenIn_ > 0) return;
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

PixelSize GameWindow::usableDisplaySize() const { return usableBounds(SDL_GetWindowDisplayIndex(window_)); }

void GameWindow::applyRequestedResolution() {
  auto request = Screen::takeResolutionRequest();
  if (!request) return;
  setFullScreen(request->fullScreen);
  // Desktop full screen takes the display's own size, so the requested size matters only for a
  // window.
  if (request->fullScreen) return;
  // Set here as well because setFullScreen() returns early when the mode does not change, and the
  // resize below must not pass for the player's.
  ownResize_ = true;
  const PixelSize size = fitWindowToDisplay({request->width, request->height}, usableDisplaySize());
  SDL_SetWindowSize(window_, size.width, size.height);
  keepOnDisplay(size);
  noteWindowedSize();
}

void GameWindow::keepOnDisplay(PixelSize size) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable) != 0) return;
  // The frame a window manager draws around the window counts; without one it is zero.
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
  int x = 0, y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  // SDL places the window's inner area, but the frame has to stay on the display too. With borders
  // of 5 left and 30 on top, an inner corner at (100, 100) gives an outer one at (95, 70); the
  // borders are added back when moving.
  const PixelPoint outer{x - left, y - top};
  const PixelPoint kept = keepWindowOnDisplay(outer, {size.width + left + right, size.height + top + bottom},
                                              {usable.x, usable.y, usable.w, usable.h});
  if (kept != outer) SDL_SetWindowPosition(window_, kept.x + left, kept.y + top);
}

bool GameWindow::startGui() { return Gui::initWindowed(window_, context_); }

std::vector<uint8_t> GameWindow::readBackBuffer(int width, int height) const {
  std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 3);
  // The buffer has no padding between rows. At the default alignment of 4, a width of 101 would
  // make each row 304 bytes instead of 303 and write past the end.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Read this before swap(), since the back buffer's contents are undefined after a swap.
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
  std::vector<uint8_t> flipped(rows.size());
  const size_t stride = static_cast<size_t>(width) * 3;
  // OpenGL delivers the bottom row first, so row 0 of the result comes from row height - 1.
  for (int y = 0; y < height; ++y)
    std::copy_n(rows.begin() + static_cast<long>(stride * (height - 1 - y)), stride,
                flipped.begin() + static_cast<long>(stride * y));
  return flipped;
}

void GameWindow::swap() { SDL_GL_SwapWindow(window_); }
