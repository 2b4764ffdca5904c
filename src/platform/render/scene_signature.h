#pragma once
// What the cameras of a scene would draw, folded into one number: two frames with the same
// signature draw the same picture, so the windowed driver may keep the one on screen. It reads
// what the renderer reads (cameras, mesh renderers with their meshes and materials, particles,
// 3D labels, the scene's look, the quality level and game time, which drifts the clouds).
// A scene without cameras signs only its sky colour.
#include <cstdint>

class Scene;

uint64_t sceneSignature(Scene& scene);
