/*
 * Starts and stops ImGui on a GL window, gives the glyph cache its texture upload and delete
 * functions, and runs each GUI frame. Three flags hold the state: whether ImGui is running,
 * whether a frame is open, and whether built draw lists still wait to be drawn. beginFrame opens
 * the GUI pass and the recording, finishFrame closes both and builds the lists, and
 * drawFinishedFrame hands them to GL once. Headless frames open and close the same GUI pass but
 * skip the ImGui calls.
 */
#include "platform/gui/gui_backend.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include "platform/core/content_hash.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/gui/font_cache.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_screen.h"
#include "platform/gui/painter.h"

namespace {
bool gWindowed = false;
bool gFrameOpen = false;
bool gFrameFinished = false;  // draw lists built and not drawn yet

uintptr_t uploadCoverage(const unsigned char* coverage, int width, int height) {
  GLint previous = 0;
  // Remembered and bound again at the end, so an upload in the middle of other drawing leaves the
  // caller's 2D texture in place.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Coverage rows are width bytes with no padding. GL's default alignment of 4 would step a
  // 5-pixel row by 8 bytes and skew the glyphs.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
  // The single channel holds coverage, so sampling gives white with that value as alpha: a texel
  // of 0.5 reads as (1, 1, 1, 0.5), and the vertex colour then sets the text's colour.
  const GLint whiteWithCoverage[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, whiteWithCoverage);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
  return name;
}

void releaseTexture(uintptr_t handle) {
  auto name = static_cast<GLuint>(handle);
  glDeleteTextures(1, &name);
}
}  // namespace

namespace Gui {

bool initWindowed(SDL_Window* window, void* glContext) {
  shutdown();
  if (!window || !glContext) {
    Debug::log("GUI: no window or GL context, drawing is off");
    return false;
  }
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // The cursor belongs to the app (hidden on touch screens).
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext)) {
    Debug::log("GUI: the SDL backend did not start, drawing is off");
    ImGui::DestroyContext();
    return false;
  }
  if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
    Debug::log("GUI: the OpenGL backend did not start, drawing is off");
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    return false;
  }
  FontCache::instance().upload = uploadCoverage;
  FontCache::instance().release = releaseTexture;
  // Set only once both backends run. The failure paths above undo their own steps and leave this
  // false, so shutdown never tears down a backend that did not start.
  gWindowed = true;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  GuiScreen::setSize(w, h);
  return true;
}

void initHeadless(int screenWidth, int screenHeight) {
  shutdown();
  GuiScreen::setSize(screenWidth, screenHeight);
}

void shutdown() {
  if (gFrameOpen) finishFrame();
  gFrameFinished = false;
  // Pages hold GL names of the context that is going away; headless pages hold none.
  FontCache::instance().clear();
  if (gWindowed) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  // Unset after the clear above, which therefore still runs with the release function in place.
  FontCache::instance().upload = nullptr;
  FontCache::instance().release = nullptr;
  gWindowed = false;
}

bool isWindowed() { return gWindowed; }

bool processEvent(const SDL_Event& event) {
  if (!gWindowed) return false;
  return ImGui_ImplSDL2_ProcessEvent(&event);
}

void beginFrame(int screenWidth, int screenHeight) {
  // A frame left open is finished and drawn first, because ImGui must end one frame before it
  // starts the next.
  if (gFrameOpen) endFrame();
  gFrameFinished = false;  // the next NewFrame invalidates undrawn lists
  GuiScreen::setSize(screenWidth, screenHeight);
  FontCache::instance().beginFrame();
  GUI::beginPass();
  gFrameOpen = true;
  if (!gWindowed) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  // ImGui's own font is uploaded by the first NewFrame; its CPU pixels are not read again.
  if (io.Fonts->TexPixelsAlpha8 || io.Fonts->TexPixelsRGBA32) io.Fonts->ClearTexData();
  // Our units are drawable pixels, whatever the window's size in points.
  io.DisplaySize = ImVec2(static_cast<float>(GuiScreen::width()), static_cast<float>(GuiScreen::height()));
  // The SDL backend's NewFrame sets size and scale from the window, so both overrides must come
  // after it and before ImGui::NewFrame reads them. The scale is 1 because the size is already in
  // pixels.
  io.DisplayFramebufferScale = ImVec2(1, 1);
  ImGui::NewFrame();
  Painter::beginRecording();
}

void endFrame() {
  finishFrame();
  drawFinishedFrame();
}

void finishFrame() {
  if (!gFrameOpen) return;
  gFrameOpen = false;
  gFrameFinished = false;
  GUI::endPass();
  if (!gWindowed) return;
  Painter::endRecording();
  ImGui::Render();
  gFrameFinished = true;
}

void drawFinishedFrame() {
  if (!gFrameFinished) return;
  gFrameFinished = false;
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

uint64_t finishedFrameSignature() {
  const ImDrawData* data = gWindowed ? ImGui::GetDrawData() : nullptr;
  // Draw data stops being valid at the next ImGui::NewFrame, so the number is 0 while a new frame
  // is being recorded.
  if (!data || !data->Valid) return 0;
  ContentHash h;
  h.add(data->DisplaySize.x), h.add(data->DisplaySize.y);
  for (int i = 0; i < data->CmdListsCount; ++i) {
    const ImDrawList* list = data->CmdLists[i];
    h.addBytes(list->VtxBuffer.Data, static_cast<size_t>(list->VtxBuffer.Size) * sizeof(ImDrawVert));
    h.addBytes(list->IdxBuffer.Data, static_cast<size_t>(list->IdxBuffer.Size) * sizeof(ImDrawIdx));
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      h.add(cmd.ClipRect.x), h.add(cmd.ClipRect.y), h.add(cmd.ClipRect.z), h.add(cmd.ClipRect.w);
      h.add(static_cast<const void*>(cmd.TextureId));
      // Both 32-bit offsets share one value, the vertex offset in the high half: offsets 2 and 6
      // give 0x200000006, so swapping them changes the result.
      h.add(static_cast<uint64_t>(cmd.VtxOffset) << 32 | cmd.IdxOffset), h.add(static_cast<uint64_t>(cmd.ElemCount));
      h.add(static_cast<uint64_t>(cmd.UserCallback != nullptr));
    }
  }
  return h.value();
}

}  // namespace Gui

namespace {
const EngineReset resetGuiBackend{[] { Gui::shutdown(); }};
}  // namespace
