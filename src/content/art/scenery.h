#pragma once
// Pieces of landscape shared by the city pictures and the menu backdrops.
#include <cstdint>

#include "content/art/canvas.h"

namespace art {

// Vertical three-stop gradient over rows [top, bottom): top colour, mid colour at `midAt`
// (0..1 of the span), bottom colour. Replaces the pixels.
void fillSky(Image& image, int top, int bottom, const Color& high, const Color& mid, const Color& low,
             float midAt = 0.6f);
// Small stars in the rows above `belowY`.
void drawStars(Image& image, int count, float belowY, uint32_t seed);
// A glowing disc (sun or moon).
void drawGlowDisc(Image& image, Vector2 centre, float radius, const Color& core, const Color& glow);

struct SkylineStyle {
  Color body;            // building colour
  Color window;          // lit window colour
  float litShare = 0.4f; // share of windows lit
  float minHeight = 30, maxHeight = 120;  // pixels above the base line
  float minWidth = 18, maxWidth = 46;
  float windowSize = 3;  // pixels
  bool antennas = false;
};
// A row of blocky buildings standing on `baseY` across [x0, x1).
void drawSkyline(Image& image, float x0, float x1, float baseY, const SkylineStyle& style, uint32_t seed);

// A road running from the bottom edge to a vanishing point on the horizon, with edge lines
// and a dashed centre line shrinking with distance.
void drawPerspectiveRoad(Image& image, float horizonY, float vanishX, float bottomWidth,
                         const Color& tarmac, const Color& lines);
// Horizontal bands of reflection: mirrors rows above `waterY` into the rows below, dimmed and
// tinted, with a ripple offset.
void reflectBelow(Image& image, int waterY, const Color& tint, float strength, uint32_t seed);
// A chequered band across the picture.
void drawCheckerBand(Image& image, float y, float cell, int rows, const Color& dark, const Color& light);

}  // namespace art
