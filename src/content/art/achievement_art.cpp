// The seventeen achievement badges, in id order. The screen greys a badge that is not reached
// by tinting, so every badge is bright and coloured.
#include <string>

#include "content/art/generators.h"
#include "content/art/glyphs.h"
#include "content/art/icons.h"
#include "content/art/widgets.h"

namespace art {

namespace {
// Badges that count the same thing climb in tier with their number: 8, 9 and 10 go bronze, silver,
// gold, and 2 and 3 go silver, gold. Gold is the default, so 3, 4, 5, 10, 15, 16 and any unknown
// id land there.
Color tierOf(int id) {
  switch (id) {
    case 0: case 1: case 6: case 8: return palette::bronze;
    case 2: case 7: case 9: case 12: case 14: return palette::silver;
    case 11: case 13: return hex(0x5A8AD8);
    default: return palette::gold;
  }
}

// The disc grows but the glyphs shrink as the figure gets longer. On a 64 pixel badge "5" has a
// radius of 10.9 and glyphs 10.3 high; "100" has a radius of 12.8 and glyphs 6.4 high, whose
// stroke of 1.15 is raised to the minimum of 1.2. Placing uses the width alone, so the picture
// must be square.
void countBadge(Image& img, const std::string& figure) {
  float s = static_cast<float>(img.width);
  Vector2 c{s * 0.73f, s * 0.73f};
  float r = s * (figure.size() > 1 ? 0.2f : 0.17f);
  fillCircle(img, c, r, solid(palette::stop));
  strokeCircle(img, c, r, 1.5f, solid(palette::paper));
  float glyphH = r * (figure.size() > 2 ? 0.5f : figure.size() > 1 ? 0.72f : 0.95f);
  drawStrokeTextCentred(img, figure, c, glyphH, std::max(1.2f, glyphH * 0.18f), solid(palette::paper));
}

// The second chevron starts 0.3 of the box lower while each is 0.5 high, so their boxes overlap
// and the pair ends at 0.8 of the height.
void upgradeChevrons(Image& img, const Rect& box) {
  for (int i = 0; i < 2; ++i) {
    drawChevron(img, {box.x + box.width * 0.15f, box.y + i * box.height * 0.3f, box.width * 0.7f, box.height * 0.5f},
                Direction::Up, box.width * 0.15f, solid(palette::go));
  }
}
}  // namespace

// Paints from back to front: the tier disc, a dark disc that leaves a rim of it showing (radius 31
// under 25.6 at 64 pixels), then the picture for the id. An id without a case gives a plain gold
// medal.
Image makeAchievementIcon(int w, int h, int id) {
  Image img(w, h);
  float s = static_cast<float>(std::min(w, h));
  Vector2 c{w * 0.5f, h * 0.5f};
  Color tier = tierOf(id);
  fillCircle(img, c, s * 0.5f - 1, linearGradient({0, 0}, {0, s}, mix(tier, Color::white(), 0.4f), shade(tier, 0.6f)));
  fillCircle(img, c, s * 0.4f, radialGradient({c.x, c.y - s * 0.15f}, s * 0.5f, hex(0x2E4470), palette::night));
  Rect box = inset(squareIn({0, 0, float(w), float(h)}), s * 0.24f);
  Paint ink = solid(palette::paper);
  switch (id) {
    case 0: drawCheckeredFlag(img, box, hex(0x111111), Color::white()); break;
    case 1: drawCarSilhouette(img, {box.x - s * 0.06f, box.y + box.height * 0.25f, box.width + s * 0.12f, box.height * 0.5f},
                              palette::stop, hex(0x1A2438), hex(0x111111)); break;
    case 2: case 3:
      // The car sits higher than in badge 1, from 0.1 of the box instead of 0.25, as the count
      // goes over the lower corner.
      drawCarSilhouette(img, {box.x - s * 0.06f, box.y + box.height * 0.1f, box.width + s * 0.12f, box.height * 0.5f},
                        palette::electric, hex(0x1A2438), hex(0x111111));
      countBadge(img, id == 2 ? "5" : "10");
      break;
    case 4:
      drawStar(img, {c.x, c.y - s * 0.08f}, s * 0.14f, solid(palette::gold));
      drawStar(img, {c.x - s * 0.16f, c.y + s * 0.08f}, s * 0.11f, solid(palette::gold));
      drawStar(img, {c.x + s * 0.16f, c.y + s * 0.08f}, s * 0.11f, solid(palette::gold));
      break;
    case 5: drawSpeedometer(img, box, solid(palette::accent)); break;
    case 6: drawWrench(img, box, ink); break;
    case 7:
      drawGear(img, c, box.width * 0.5f, solid(palette::silver));
      drawWrench(img, inset(box, box.width * 0.15f), solid(palette::accent));
      break;
    case 8: case 9: case 10:
      drawTrophy(img, box, palette::gold);
      countBadge(img, id == 8 ? "10" : id == 9 ? "50" : "100");
      break;
    case 11: drawShare(img, box, ink); break;
    case 12:
      drawNitroFlame(img, box, palette::electric, hex(0xD8FAFF));
      // Drawn after the flame so that the stroke crosses it out.
      strokeLine(img, {box.x, box.yMax()}, {box.xMax(), box.y}, s * 0.07f, solid(palette::stop));
      break;
    case 13: drawPlug(img, box, ink); break;
    case 14: case 15: case 16:
      upgradeChevrons(img, box);
      countBadge(img, id == 14 ? "2" : id == 15 ? "5" : "10");
      break;
    default: break;
  }
  return img;
}

}  // namespace art
