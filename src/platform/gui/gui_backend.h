#pragma once
// The GUI's frame, for the app driver only: it owns the window and the GL context and calls,
// every frame, in both modes:
//   Pointer::beginFrame(...)   before Engine::simulate (the UI reacts in the update phase)
//   Gui::beginFrame(w, h)      after the 3D scene is drawn
//   Engine::guiPass()          onGUI hooks: the GUI calls and the UI canvases
//   Gui::endFrame()            draws the UI under the GUI (windowed), before the buffer swap
// The windowed driver splits the last step (finishFrame, then drawFinishedFrame) to leave a
// frame undrawn when it would show what is already on screen.
// Headless, the same calls are accepted and draw nothing.
#include <cstdint>

struct SDL_Window;
union SDL_Event;

namespace Gui {
// Starts ImGui on the window's GL 3.3 context (current on this thread). On failure logs and
// stays headless; returns whether drawing is on.
bool initWindowed(SDL_Window* window, void* glContext);
void initHeadless(int screenWidth = 800, int screenHeight = 480);
// Frees glyph pages and ImGui (with the GL context still current).
void shutdown();
bool isWindowed();

// Lets ImGui's own widgets see the event (debug windows); returns whether ImGui wants it.
bool processEvent(const SDL_Event& event);

// screenWidth and screenHeight: the drawable's pixels.
void beginFrame(int screenWidth, int screenHeight);
// finishFrame then drawFinishedFrame.
void endFrame();
// Ends the GUI pass and builds its draw lists without drawing them, so a driver can first
// learn whether the frame differs from the one on screen (finishedFrameSignature).
void finishFrame();
// Draws the lists of the last finished frame over whatever the GL framebuffer holds.
void drawFinishedFrame();
// The last finished frame's draw lists (vertices, indices, textures, clips) folded into one
// number; the same number means the same picture. 0 headless.
uint64_t finishedFrameSignature();
}  // namespace Gui
