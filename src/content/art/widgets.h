#pragma once
// Shared looks of the game's controls, so the HUD and every menu read as one set: glossy
// faces that sink when pressed, round buttons, panels and bars.
#include "content/art/canvas.h"

namespace art {

// The house palette.
namespace palette {
inline constexpr Color navy = hex(0x111A2E);
inline constexpr Color night = hex(0x0A0F1C);
inline constexpr Color steel = hex(0x3A4A66);
inline constexpr Color accent = hex(0xFF8A1F);   // orange
inline constexpr Color electric = hex(0x21C8FF);  // nitro blue
inline constexpr Color go = hex(0x39C24A);       // green
inline constexpr Color stop = hex(0xE0352B);     // red
inline constexpr Color gold = hex(0xFFC629);
inline constexpr Color silver = hex(0xC9D1DC);
inline constexpr Color bronze = hex(0xCD7F32);
inline constexpr Color paper = hex(0xF2F4F8);
}  // namespace palette

// A rounded button face filling `r` with a drop shadow; pressed sinks it by a few pixels,
// darkens it and drops the gloss.
void drawButtonFace(Image& image, const Rect& r, float radius, const Color& base, bool pressed);
// A round button filling `image`'s largest centred circle.
void drawRoundButton(Image& image, const Color& base, bool pressed);
// Returns the area a face's content should be drawn in (it follows the pressed shift).
Rect buttonContent(const Rect& r, bool pressed);
// A dark translucent window with a light rim.
void drawPanel(Image& image, const Rect& r, float radius, const Color& tint);
// The vertical offset of a pressed face, in pixels, for a face of this height.
float pressDepth(float height);

}  // namespace art
