/*
 * Asks GLX for the size of the drawable current on this thread, and gives zero when SDL is not on
 * X11, EGL is forced or no GLX context is current.
 */
#include "platform/window/detail/glx_size.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <epoxy/glx.h>

#include <cstring>

PixelSize glxDrawableSize(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL needs the version filled in before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  const char* egl = SDL_GetHint("SDL_VIDEO_X11_FORCE_EGL");
  if (egl && std::strcmp(egl, "1") == 0) return {};
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable drawable = glXGetCurrentDrawable();
  if (!display || !drawable) return {};
  unsigned width = 0, height = 0;
  glXQueryDrawable(display, drawable, GLX_WIDTH, &width);
  glXQueryDrawable(display, drawable, GLX_HEIGHT, &height);
  return {static_cast<int>(width), static_cast<int>(height)};
}
