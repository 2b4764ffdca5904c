#include "app/render_hooks.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/save_notice.h"
#include "menus/capture_naming.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/gui/gui_backend.h"
#include "platform/gui/gui_screen.h"
#include "platform/render/image_encoding.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace {
std::unique_ptr<Renderer> renderer;
int screenshotCounter = -1;

// The back buffer as top-down RGB rows.
std::vector<uint8_t> readBackBuffer(int width, int height) {
  std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
  std::vector<uint8_t> flipped(rows.size());
  size_t stride = static_cast<size_t>(width) * 3;
  for (int y = 0; y < height; ++y)
    std::copy_n(rows.begin() + static_cast<long>(stride * (height - 1 - y)), stride,
                flipped.begin() + static_cast<long>(stride * y));
  return flipped;
}
}  // namespace

namespace RenderHooks {
void init(SDL_Window* window, void* glContext) {
  renderer = std::make_unique<Renderer>(Renderer::Backend::OpenGL);
  Gui::initWindowed(window, glContext);
}

void processEvent(const SDL_Event& event) { Gui::processEvent(event); }

void renderScene(int width, int height) {
  Screen::setSize(width, height);
  GuiScreen::setSize(width, height);
  if (renderer) renderer->renderFrame(Engine::instance().scene(), width, height);
}

void writeScreenshot(const std::string& path, int width, int height) {
  std::vector<uint8_t> rgb = readBackBuffer(width, height);
  std::vector<uint8_t> png = ImageEncoding::encodePNG(rgb.data(), width, height, 3);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (png.empty() || !out)
    Debug::warning("cannot write the screenshot " + path);
  else
    Debug::info("screenshot " + path);
}

void screenshotToDataDirectory(int width, int height) {
  // Same folder and names as the development capture tool; an existing picture is never overwritten.
  std::string path = CaptureNaming::nextName(CaptureNaming::screenshotFolder(), width, height, "png", screenshotCounter);
  if (path.empty()) return;
  writeScreenshot(path, width, height);
}

void applyRequestedResolution(SDL_Window* window) {
  auto request = Screen::takeResolutionRequest();
  if (!request) return;
  SDL_SetWindowFullscreen(window, request->fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (request->fullScreen) return;
  const PixelSize size = fitWindowToDisplay({request->width, request->height}, usableSizeOf(window));
  SDL_SetWindowSize(window, size.width, size.height);
}

void lastFrameCounts(long long& triangles, long long& drawCalls) {
  triangles = renderer ? renderer->lastFrameStats().triangles : 0;
  drawCalls = renderer ? renderer->lastFrameStats().drawCalls : 0;
}

void shutdown() {
  Gui::shutdown();
  renderer.reset();
}
}  // namespace RenderHooks
