#pragma once
// The windowed driver's link to the renderer and the GUI backends.
#include <string>

#include "app/window_fit.h"

struct SDL_Window;
union SDL_Event;

namespace RenderHooks {
void init(SDL_Window* window, void* glContext);
void processEvent(const SDL_Event& event);
// Draws the scene; the frame's GUI pass draws over it.
void renderScene(int width, int height);
// Writes the current back buffer as a PNG; logs and carries on when it cannot.
void writeScreenshot(const std::string& path, int width, int height);
// F12: a picture at the window's size into the data directory's screenshots folder.
void screenshotToDataDirectory(int width, int height);
// A resolution or full-screen change the game asked for.
// A window size larger than the display's usable part is cut down to it.
void applyRequestedResolution(SDL_Window* window);
// The part of the window's display it may cover; zero when unknown.
PixelSize usableSizeOf(SDL_Window* window);
// Triangles and draw calls of the last frame's scene, for the benchmark's report.
void lastFrameCounts(long long& triangles, long long& drawCalls);
void shutdown();
}  // namespace RenderHooks
