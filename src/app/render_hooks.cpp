#include "app/render_hooks.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <filesystem>
#include <fstream>
#include <memory>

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
// Numbers continue after the pictures already in the folder.
int countScreenshots(const std::string& dir) {
  std::error_code ec;
  int n = 0;
  for (auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.path().filename().string().rfind("screen_", 0) == 0) n++;
  return n;
}
}  // namespace

namespace RenderHooks {
void init(SDL_Window* window, void* glContext) {
  renderer = std::make_unique<Renderer>(Renderer::Backend::OpenGL);
  Gui::initWindowed(window, glContext);
}

void processEvent(const SDL_Event& event) { Gui::processEvent(event); }

void renderFrame(int width, int height) {
  Screen::setSize(width, height);
  GuiScreen::setSize(width, height);
  if (renderer) renderer->renderFrame(Engine::instance().scene(), width, height);
  Gui::beginFrame(width, height);
  Engine::instance().guiPass();
  Gui::endFrame();
}

void writeScreenshot(const std::string& path, int width, int height) {
  std::vector<uint8_t> rgb = readBackBuffer(width, height);
  std::vector<uint8_t> png = ImageEncoding::encodePNG(rgb.data(), width, height, 3);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (png.empty() || !out)
    Debug::log("cannot write the screenshot " + path);
  else
    Debug::log("screenshot " + path);
}

void screenshotToDataDirectory(int width, int height) {
  std::string dir = Device::dataDirectory() + "/screenshots";
  if (!Device::createDirectories(dir)) {
    Debug::log("cannot create " + dir);
    return;
  }
  if (screenshotCounter < 0) screenshotCounter = countScreenshots(dir);
  writeScreenshot(dir + "/screen_" + std::to_string(width) + "x" + std::to_string(height) + "_" +
                      std::to_string(screenshotCounter++) + ".png",
                  width, height);
}

void applyRequestedResolution(SDL_Window* window) {
  auto request = Screen::takeResolutionRequest();
  if (!request) return;
  SDL_SetWindowFullscreen(window, request->fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!request->fullScreen) SDL_SetWindowSize(window, request->width, request->height);
}

void shutdown() {
  Gui::shutdown();
  renderer.reset();
}
}  // namespace RenderHooks
