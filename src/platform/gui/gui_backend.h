#pragma once
// The GUI's frame, for the app driver only: it owns the window and the GL context and calls,
// every frame, in both modes:
//   Pointer::beginFrame(...)   before Engine::simulate (the UI reacts in the update phase)
//   Gui::beginFrame(w, h)      after the 3D scene is drawn
//   Engine::guiPass()          onGUI hooks: the GUI calls and the UI canvases
//   Gui::endFrame()            draws the UI under the GUI (windowed), before the buffer swap
// Headless, the same calls are accepted and draw nothing.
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
void endFrame();
}  // namespace Gui
