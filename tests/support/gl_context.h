#pragma once
// One hidden SDL window with a GL 3.3 core context (24-bit depth, double-buffered) for the
// whole test program, made on first use and current from then on. Run under
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1920x1080x24" ./<gl test>
// The first ready() sets the window's size: a test that reads the window's own back buffer
// asks for the largest picture it draws; others draw into framebuffers of their own.
#include <SDL.h>

class GlContext {
 public:
  // False when there is no display or no GL 3.3 core context; SDL_GetError() says why.
  static bool ready(int width = 320, int height = 240) { return instance(width, height).context_ != nullptr; }
  static SDL_Window* window() { return instance().window_; }
  static SDL_GLContext context() { return instance().context_; }

 private:
  GlContext(int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow("circuitsix test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_) context_ = SDL_GL_CreateContext(window_);
  }
  ~GlContext() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  static GlContext& instance(int width = 320, int height = 240) {
    static GlContext c(width, height);
    return c;
  }
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};
