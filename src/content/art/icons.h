#pragma once
// Glyph-free symbols drawn into a box, shared by the HUD, menu and achievement art. Each fits
// itself into `box` (keeping its own proportions, centred) unless the comment says otherwise.
#include "content/art/canvas.h"

namespace art {

enum class Direction { Left, Right, Up, Down };

// [SECTION] UI symbols (icons.cpp)
void drawArrow(Image& image, const Rect& box, Direction dir, const Paint& paint);
void drawChevron(Image& image, const Rect& box, Direction dir, float thickness, const Paint& paint);
void drawPauseBars(Image& image, const Rect& box, const Paint& paint);
void drawPlayTriangle(Image& image, const Rect& box, const Paint& paint);
void drawCross(Image& image, const Rect& box, float thickness, const Paint& paint);
void drawPlus(Image& image, const Rect& box, float thickness, const Paint& paint);
void drawTick(Image& image, const Rect& box, float thickness, const Paint& paint);
// Five-pointed star, point up.
void drawStar(Image& image, Vector2 centre, float radius, const Paint& paint);
void drawPadlock(Image& image, const Rect& box, const Color& body, const Color& shackle);
void drawCircularArrow(Image& image, Vector2 centre, float radius, float thickness, const Paint& paint);
void drawHome(Image& image, const Rect& box, const Paint& paint);
void drawGear(Image& image, Vector2 centre, float radius, const Paint& paint);
void drawSpeaker(Image& image, const Rect& box, const Paint& paint);
void drawMusicNote(Image& image, const Rect& box, const Paint& paint);
void drawSteeringWheel(Image& image, Vector2 centre, float radius, const Paint& paint);
void drawPhoneVibrate(Image& image, const Rect& box, const Paint& paint);
void drawStopwatch(Image& image, const Rect& box, const Paint& paint);
void drawSpeedometer(Image& image, const Rect& box, const Paint& paint);

// [SECTION] Racing emblems (emblems.cpp)
void drawNitroFlame(Image& image, const Rect& box, const Color& outer, const Color& inner);
// A gold coin with a ridge and an embossed bar.
void drawCoin(Image& image, Vector2 centre, float radius);
// Side view facing right; `box` is filled edge to edge.
void drawCarSilhouette(Image& image, const Rect& box, const Color& body, const Color& glass,
                       const Color& wheel);
// A flag on a pole waving to the right.
void drawCheckeredFlag(Image& image, const Rect& box, const Color& dark, const Color& light);
void drawCheckpointGate(Image& image, const Rect& box, const Color& posts, const Color& banner);
void drawPodium(Image& image, const Rect& box, const Color& first, const Color& others);
void drawTrophy(Image& image, const Rect& box, const Color& gold);
void drawWrench(Image& image, const Rect& box, const Paint& paint);
// The brake warning sign: a ring in brackets around an exclamation mark.
void drawBrakeSymbol(Image& image, const Rect& box, const Paint& paint);
void drawPlug(Image& image, const Rect& box, const Paint& paint);
void drawShare(Image& image, const Rect& box, const Paint& paint);

}  // namespace art
