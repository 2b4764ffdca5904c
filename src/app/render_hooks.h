#pragma once
// The windowed driver's link to the renderer and the GUI backends.
#include <string>

class GameWindow;

namespace RenderHooks {
// The renderer and the GUI backend over the window's context; the window outlives shutdown().
void init(GameWindow& window);
// Draws the scene; the frame's GUI pass draws over it.
void renderScene(int width, int height);
// Writes the current back buffer as a PNG; logs it and returns false when it cannot.
bool writeScreenshot(const std::string& path, int width, int height);
// F12: a picture at the window's size into the data directory's screenshots folder.
void screenshotToDataDirectory(int width, int height);
// Triangles and draw calls of the last frame's scene, for the benchmark's report.
void lastFrameCounts(long long& triangles, long long& drawCalls);
void shutdown();
}  // namespace RenderHooks
