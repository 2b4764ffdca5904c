/*
 * Ties the windowed run to its renderer and window, held in file-level variables from init to
 * shutdown. Between those calls it draws the engine's scene, hashes what a frame would show and
 * saves pictures of the window. The renderer is owned here, while the window is only borrowed and
 * must live until shutdown.
 */
#include "app/render_hooks.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/save_notice.h"
#include "menus/capture_naming.h"
#include "platform/core/content_hash.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/gui/gui_backend.h"
#include "platform/gui/gui_screen.h"
#include "platform/render/image_encoding.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_signature.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/window/game_window.h"

namespace {
std::unique_ptr<Renderer> renderer;
GameWindow* window = nullptr;
int screenshotCounter = -1;
}  // namespace

namespace RenderHooks {
void init(GameWindow& gameWindow) {
  window = &gameWindow;
  renderer = std::make_unique<Renderer>(Renderer::Backend::OpenGL);
  window->startGui();
  // This renderer's context serves the whole run, so what it uploads needs no CPU copy.
  Texture::setDropPixelsOnceUploaded(true);
  Mesh::setDropArraysOnceUploaded(true);
}

void setScreenSize(int width, int height) {
  Screen::setSize(width, height);
  GuiScreen::setSize(width, height);
}

void renderScene(int width, int height) {
  if (renderer) renderer->renderFrame(Engine::instance().scene(), width, height);
}

uint64_t frameSignature(int width, int height) {
  ContentHash h;
  // Width fills the upper 32 bits and height the lower, so 800x480 and 480x800 give different
  // values. The cast of the height to 32 unsigned bits keeps a negative one from spilling into the
  // width.
  h.add(static_cast<uint64_t>(width) << 32 | static_cast<uint32_t>(height));
  h.add(Texture::editCount());
  h.add(sceneSignature(Engine::instance().scene()));
  h.add(Gui::finishedFrameSignature());
  return h.value();
}

bool writeScreenshot(const std::string& path, int width, int height) {
  if (!window) {
    Debug::warning("cannot write the screenshot " + path + ": no window");
    return false;
  }
  // Reads the back buffer, so it has to run after the frame is drawn and before it is presented.
  // The pixels come as three bytes each, which the encoder is told below.
  std::vector<uint8_t> rgb = window->readBackBuffer(width, height);
  std::vector<uint8_t> png = ImageEncoding::encodePNG(rgb.data(), width, height, 3);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (png.empty() || !out) {
    Debug::warning("cannot write the screenshot " + path);
    return false;
  }
  Debug::info("screenshot " + path);
  return true;
}

void screenshotToDataDirectory(int width, int height) {
  // Same folder and names as the development capture tool; an existing picture is never overwritten.
  std::string path = CaptureNaming::nextName(CaptureNaming::screenshotFolder(), width, height, "png", screenshotCounter);
  // No name means no picture, and nothing is logged here.
  if (path.empty()) return;
  writeScreenshot(path, width, height);
}

void lastFrameCounts(long long& triangles, long long& drawCalls) {
  // Both counts are 0 before init and after shutdown, when there is no renderer.
  triangles = renderer ? renderer->lastFrameStats().triangles : 0;
  drawCalls = renderer ? renderer->lastFrameStats().drawCalls : 0;
}

void shutdown() {
  // Undoes the switches set by init, whose promise of one lasting context ends here.
  Texture::setDropPixelsOnceUploaded(false);
  Mesh::setDropArraysOnceUploaded(false);
  Gui::shutdown();
  // Destroyed here rather than at program exit, when the window it draws in may already be gone.
  renderer.reset();
  window = nullptr;
}
}  // namespace RenderHooks
