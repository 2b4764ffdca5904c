#include "app/render_hooks.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/core/engine.h"

namespace RenderHooks {
void init(SDL_Window*, void*) {}
void processEvent(const SDL_Event&) {}
void renderFrame(int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0.2f, 0.3f, 0.5f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Engine::instance().guiPass();
}
void writeScreenshot(const std::string&, int, int) {}
void screenshotToDataDirectory(int, int) {}
void applyRequestedResolution(SDL_Window*) {}
void shutdown() {}
}  // namespace RenderHooks
