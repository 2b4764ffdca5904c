#pragma once
// The windowed driver's link to the renderer and the GUI backends.
#include <string>

struct SDL_Window;
union SDL_Event;

namespace RenderHooks {
void init(SDL_Window* window, void* glContext);
void processEvent(const SDL_Event& event);
// Draws the scene, then the GUI pass over it.
void renderFrame(int width, int height);
// Writes the current back buffer as a PNG; logs and carries on when it cannot.
void writeScreenshot(const std::string& path, int width, int height);
// F12: a picture at the window's size into the data directory's screenshots folder.
void screenshotToDataDirectory(int width, int height);
// A resolution or full-screen change the game asked for.
void applyRequestedResolution(SDL_Window* window);
void shutdown();
}  // namespace RenderHooks
