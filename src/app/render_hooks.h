#pragma once
// The windowed driver's link to the renderer and the GUI backends.
#include <cstdint>
#include <string>

class GameWindow;

namespace RenderHooks {
// The renderer and the GUI backend over the window's context; the window outlives shutdown().
void init(GameWindow& window);
// The screen's size for this frame's game code and GUI layout.
void setScreenSize(int width, int height);
// Draws the scene; the frame's GUI draws over it.
void renderScene(int width, int height);
// What the scene and the finished GUI pass would put on screen, with the size (RedrawGate).
uint64_t frameSignature(int width, int height);
// Writes the current back buffer as a PNG; logs it and returns false when it cannot.
bool writeScreenshot(const std::string& path, int width, int height);
// F12: a picture at the window's size into the data directory's screenshots folder.
void screenshotToDataDirectory(int width, int height);
// Triangles and draw calls of the last frame's scene, for the benchmark's report.
void lastFrameCounts(long long& triangles, long long& drawCalls);
void shutdown();
}  // namespace RenderHooks
