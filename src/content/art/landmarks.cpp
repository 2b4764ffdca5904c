/*
 * Paints city landmarks into the caller's image as layered flat shapes: later fills and strokes
 * cover earlier ones, so statement order decides what shows. Since y grows downwards, heights are
 * subtracted from the ground line. The pagoda builds its storeys on the curved roof; otherwise the
 * functions stand alone and keep no state between calls. Those taking a seed start their own Rng
 * from it, so the same seed repeats the same picture, and adding or reordering a draw changes what
 * comes after it.
 */
#include "content/art/landmarks.h"

#include <cmath>
#include <vector>

#include "content/art/noise.h"

namespace art {

void drawLatticeTower(Image& img, float cx, float b, float W, float H, const Color& iron) {
  Paint p = solid(iron);
  // Joints at 28%, 58% and 93% of the height; the mast fills the rest. With b = 100 and H = 100
  // the decks sit near y = 72 and 42 and the body ends at y = 7.
  float p1 = b - H * 0.28f, p2 = b - H * 0.58f, top = b - H * 0.93f;
  // Feet: two legs curving in, joined by an arch under the first deck.
  fillPolygon(img, {{cx - W * 0.5f, b}, {cx - W * 0.36f, b}, {cx - W * 0.16f, p1}, {cx - W * 0.26f, p1}}, p);
  fillPolygon(img, {{cx + W * 0.5f, b}, {cx + W * 0.36f, b}, {cx + W * 0.16f, p1}, {cx + W * 0.26f, p1}}, p);
  strokeArc(img, {cx, p1 + H * 0.2f}, W * 0.27f, std::max(1.5f, W * 0.04f), 195.0f, 345.0f, p);
  fillRect(img, {cx - W * 0.3f, p1 - H * 0.025f, W * 0.6f, H * 0.03f}, p);
  fillPolygon(img, {{cx - W * 0.22f, p1}, {cx + W * 0.22f, p1}, {cx + W * 0.09f, p2}, {cx - W * 0.09f, p2}}, p);
  fillRect(img, {cx - W * 0.13f, p2 - H * 0.02f, W * 0.26f, H * 0.025f}, p);
  fillPolygon(img, {{cx - W * 0.07f, p2}, {cx + W * 0.07f, p2}, {cx + W * 0.02f, top}, {cx - W * 0.02f, top}}, p);
  strokeLine(img, {cx, top}, {cx, b - H}, std::max(1.0f, W * 0.015f), p);
  // Lattice: light cross-bracing over the solid body.
  Paint lace = solid(withAlpha(mix(iron, Color::white(), 0.35f), 0.6f));
  // Ten crossed bays climb from the first deck to the second. Their half-width narrows from 0.22 W
  // to 0.09 W like the middle body above, so the two must change together; the 0.8 factor keeps
  // the braces inside its edges.
  for (int i = 0; i < 10; ++i) {
    float y0 = p1 + (p2 - p1) * i / 10.0f, y1 = p1 + (p2 - p1) * (i + 1) / 10.0f;
    float w0 = W * (0.22f - 0.13f * i / 10.0f), w1 = W * (0.22f - 0.13f * (i + 1) / 10.0f);
    strokeLine(img, {cx - w0 * 0.8f, y0}, {cx + w1 * 0.8f, y1}, 0.8f, lace);
    strokeLine(img, {cx + w0 * 0.8f, y0}, {cx - w1 * 0.8f, y1}, 0.8f, lace);
  }
}

void drawBroadcastTower(Image& img, float cx, float b, float W, float H, const Color& a, const Color& c2) {
  const int bands = 8;
  float shaftTop = b - H * 0.85f;
  float leg = std::max(1.5f, W * 0.12f);
  // The half-width shrinks linearly from 0.5 W to 0.08 W, and a band's top corners are the next
  // one's bottom corners, so the legs join. The float factor comes before the division by bands;
  // an integer i / bands would be 0 throughout.
  for (int i = 0; i < bands; ++i) {
    float y0 = b - (b - shaftTop) * i / bands, y1 = b - (b - shaftTop) * (i + 1) / bands;
    float w0 = W * (0.5f - 0.42f * i / bands), w1 = W * (0.5f - 0.42f * (i + 1) / bands);
    Paint p = solid(i % 2 ? c2 : a);
    strokeLine(img, {cx - w0, y0}, {cx - w1, y1}, leg, p);
    strokeLine(img, {cx + w0, y0}, {cx + w1, y1}, leg, p);
    strokeLine(img, {cx - w0, y0}, {cx + w1, y1}, leg * 0.4f, p);
    strokeLine(img, {cx + w0, y0}, {cx - w1, y1}, leg * 0.4f, p);
    strokeLine(img, {cx - w1, y1}, {cx + w1, y1}, leg * 0.5f, p);
  }
  Color deck = mix(c2, a, 0.2f);
  fillRoundedRect(img, {cx - W * 0.32f, b - H * 0.42f, W * 0.64f, H * 0.05f}, 2, solid(deck));
  fillRoundedRect(img, {cx - W * 0.18f, b - H * 0.7f, W * 0.36f, H * 0.035f}, 2, solid(deck));
  strokeLine(img, {cx, shaftTop}, {cx, b - H}, std::max(1.0f, W * 0.06f), solid(a));
}

void drawCurvedRoof(Image& img, float cx, float y, float hw, float h, const Color& colour) {
  // One concave outline: the slope falls to 0.75 h at 0.8 hw, then climbs back to 0.35 h at the
  // tip, which turns the eave up.
  fillPolygon(img,
              {{cx - hw * 0.45f, y}, {cx + hw * 0.45f, y}, {cx + hw * 0.8f, y + h * 0.75f}, {cx + hw, y + h * 0.35f},
               {cx + hw * 0.93f, y + h}, {cx - hw * 0.93f, y + h}, {cx - hw, y + h * 0.35f}, {cx - hw * 0.8f, y + h * 0.75f}},
              solid(colour));
}

void drawPagoda(Image& img, float cx, float b, float W, float H, int tiers, const Color& wall, const Color& roof) {
  // tiers is a divisor, so it must be at least 1. Storeys also lose 0.13 of the base width one
  // after another: the eighth still has scale 0.09, a ninth would go negative.
  float storey = H * 0.86f / tiers;
  for (int i = 0; i < tiers; ++i) {
    float scale = 1.0f - 0.13f * i;
    float y = b - storey * (i + 1);
    // The wall begins at 0.35 of the storey and the roof reaches down to 0.4, so drawing the roof
    // second hides the wall's top edge.
    fillRect(img, {cx - W * 0.3f * scale, y + storey * 0.35f, W * 0.6f * scale, storey * 0.65f}, solid(wall));
    drawCurvedRoof(img, cx, y, W * 0.5f * scale, storey * 0.4f, roof);
  }
  float top = b - storey * tiers;
  strokeLine(img, {cx, top}, {cx, b - H}, std::max(1.0f, W * 0.03f), solid(roof));
}

void drawSuspensionBridge(Image& img, float x0, float x1, float deckY, float towerH, const Color& steel) {
  float span = x1 - x0;
  float ta = x0 + span * 0.25f, tb = x0 + span * 0.75f, topY = deckY - towerH;
  float tw = std::max(3.0f, span * 0.018f);
  Paint p = solid(steel);
  // The cable: parabolic sag between the towers, straight runs out to the anchors.
  std::vector<Vector2> cable;
  // 41 samples from x0 to x1. The straight runs reach 0.92 of the tower height at ta and tb, and
  // the parabola gives topY + 0.08 towerH there, the same point, so the cable has no step at the
  // towers.
  for (int i = 0; i <= 40; ++i) {
    float t = i / 40.0f, x = x0 + span * t;
    float y;
    if (x < ta) y = deckY - (x - x0) / (ta - x0) * towerH * 0.9f - towerH * 0.02f;
    else if (x > tb) y = deckY - (x1 - x) / (x1 - tb) * towerH * 0.9f - towerH * 0.02f;
    else {
      // u runs from -1 at one tower to 1 at the other. At u = 0 the cable hangs 0.78 towerH below
      // the tower top; with towerH = 100 it clears the deck by 22.
      float u = (x - ta) / (tb - ta) * 2.0f - 1.0f;
      y = topY + towerH * 0.08f + towerH * 0.7f * (1.0f - u * u);
    }
    y = std::min(y, deckY);
    cable.push_back({x, y});
  }
  for (size_t i = 0; i < cable.size(); i += 2) strokeLine(img, cable[i], {cable[i].x, deckY}, 0.8f, solid(withAlpha(steel, 0.7f)));
  strokePolyline(img, cable, 1.6f, false, p);
  // Two columns per tower, tied by three crossbars. The columns run 2 pixels past deckY, which the
  // deck, at least 3 pixels thick and drawn last, covers.
  for (float tx : {ta, tb}) {
    fillRect(img, {tx - tw, topY, tw * 0.7f, towerH + 2}, p);
    fillRect(img, {tx + tw * 0.3f, topY, tw * 0.7f, towerH + 2}, p);
    for (float f : {0.05f, 0.4f, 0.75f}) fillRect(img, {tx - tw, topY + towerH * f, tw * 2, tw * 0.6f}, p);
  }
  fillRect(img, {x0, deckY, span, std::max(3.0f, towerH * 0.06f)}, p);
}

void drawCactus(Image& img, float x, float b, float H, const Color& c) {
  float t = H * 0.18f;
  Paint p = solid(c);
  strokeLine(img, {x, b}, {x, b - H + t * 0.5f}, t, p);
  strokePolyline(img, {{x, b - H * 0.45f}, {x - H * 0.25f, b - H * 0.45f}, {x - H * 0.25f, b - H * 0.78f}}, t * 0.75f, false, p);
  strokePolyline(img, {{x, b - H * 0.35f}, {x + H * 0.22f, b - H * 0.35f}, {x + H * 0.22f, b - H * 0.62f}}, t * 0.75f, false, p);
}

void drawMesa(Image& img, float x0, float x1, float b, float h, const Color& rock, uint32_t seed) {
  Rng rng(seed);
  float w = x1 - x0;
  float top = b - h;
  float l = x0 + w * rng.range(0.12f, 0.22f), r = x1 - w * rng.range(0.12f, 0.22f);
  std::vector<Vector2> outline = {{x0, b}, {l - w * 0.04f, top + h * 0.3f}, {l, top}, {r, top}, {r + w * 0.04f, top + h * 0.3f}, {x1, b}};
  fillPolygon(img, outline, linearGradient({0, top}, {0, b}, mix(rock, Color::white(), 0.12f), shade(rock, 0.7f)));
  // Strata.
  for (int i = 1; i < 4; ++i) {
    float y = top + h * (0.2f + i * 0.18f);
    // Depth as a fraction of h: 0.38, 0.56, 0.74. Lines widen by 0.12 w times that, which keeps
    // their ends within the slopes: at the tightest inset the lowest reaches 0.089 w beyond the
    // top's corner, the outline 0.090 w.
    float spread = (y - top) / h;
    strokeLine(img, {l - w * 0.04f * spread * 3, y}, {r + w * 0.04f * spread * 3, y}, 1.5f, solid(withAlpha(shade(rock, 0.6f), 0.6f)));
  }
}

void drawKarstRange(Image& img, float b, float minH, float maxH, int peaks, const Color& c, uint32_t seed) {
  Rng rng(seed);
  float W = static_cast<float>(img.width);
  std::vector<float> centres, heights, widths;
  for (int i = 0; i < peaks; ++i) {
    centres.push_back(W * (i + rng.range(0.1f, 0.9f)) / peaks);
    heights.push_back(rng.range(minH, maxH));
    widths.push_back(W / peaks * rng.range(0.35f, 0.6f));
  }
  std::vector<Vector2> outline = {{0, b}};
  for (int x = 0; x <= img.width; x += 2) {
    float hgt = 0.0f;
    for (int i = 0; i < peaks; ++i) {
      // Distance in peak widths. The fourth power keeps 96% of the height at d = 0.5, 50% at d = 1
      // and 3% at d = 1.5. Taking the maximum instead of a sum stops overlapping peaks from piling
      // up above maxH.
      float d = (x - centres[i]) / widths[i];
      // Steep sides, round tops: a flattened bell.
      hgt = std::max(hgt, heights[i] * std::exp(-d * d * d * d * 0.7f));
    }
    outline.push_back({static_cast<float>(x), b - hgt});
  }
  outline.push_back({W, b});
  fillPolygon(img, outline, solid(c));
}

void drawSpireTower(Image& img, float cx, float b, float W, float H, const Color& body, const Color& window) {
  // Width and height fractions from the ground up. The heights add to 0.92; the pointed cap
  // reaches 0.98 and the mast the full H.
  const float steps[][2] = {{1.0f, 0.55f}, {0.78f, 0.2f}, {0.56f, 0.1f}, {0.36f, 0.07f}};
  float y = b;
  for (const auto& s : steps) {
    float w = W * s[0], h = H * s[1];
    fillRect(img, {cx - w * 0.5f, y - h, w, h + 1}, solid(body));
    for (float wy = y - h + 3; wy < y - 2; wy += 4) {
      for (float wx = cx - w * 0.5f + 2; wx < cx + w * 0.5f - 2; wx += 4) {
        fillRect(img, {wx, wy, 1.5f, 2}, solid(withAlpha(window, 0.8f)));
      }
    }
    y -= h;
  }
  fillPolygon(img, {{cx - W * 0.12f, y}, {cx + W * 0.12f, y}, {cx, y - H * 0.06f}}, solid(body));
  strokeLine(img, {cx, y - H * 0.05f}, {cx, b - H}, std::max(1.0f, W * 0.04f), solid(body));
}

void drawTubeHouses(Image& img, float x0, float x1, float b, float minH, float maxH, uint32_t seed) {
  static const uint32_t walls[] = {0xF2C14E, 0x4FB0A5, 0xE88A9A, 0xF4E3B5, 0x8FB8DE, 0xE07A3F};
  Rng rng(seed);
  float x = x0;
  // Widths are at least 14, so x advances on every pass; the last house is not trimmed and may
  // reach past x1.
  while (x < x1) {
    float w = rng.range(14.0f, 24.0f), h = rng.range(minH, maxH);
    // Relies on the integer range leaving out its upper bound: six colours, indices 0 to 5.
    Color wall = hex(walls[rng.range(0, 6)]);
    fillRect(img, {x, b - h, w, h + 1}, linearGradient({0, b - h}, {0, b}, wall, shade(wall, 0.7f)));
    fillPolygon(img, {{x - 1, b - h}, {x + w * 0.5f, b - h - w * 0.35f}, {x + w + 1, b - h}}, solid(hex(0x8A3B22)));
    for (float fy = b - h + 5; fy < b - 6; fy += 10) {
      fillRect(img, {x + w * 0.25f, fy, w * 0.5f, 5}, solid(hex(0x3A2A22)));
      fillRect(img, {x + 1, fy + 5, w - 2, 1.5f}, solid(hex(0x2A2A2A)));  // balcony rail
    }
    x += w;
  }
}

void drawMansardBlocks(Image& img, float x0, float x1, float b, float h, uint32_t seed) {
  Rng rng(seed);
  float x = x0;
  while (x < x1) {
    float w = rng.range(40.0f, 70.0f), bh = h * rng.range(0.85f, 1.1f);
    float roofH = bh * 0.22f;
    Color stone = shade(hex(0xE8D9BC), rng.range(0.85f, 1.0f));
    fillRect(img, {x, b - bh, w, bh + 1}, solid(stone));
    fillPolygon(img, {{x, b - bh}, {x + w * 0.08f, b - bh - roofH}, {x + w * 0.92f, b - bh - roofH}, {x + w, b - bh}},
                solid(hex(0x5D6B7E)));
    // Three chimneys, at 0.2, 0.5 and 0.8 of the width.
    for (float cxm = x + w * 0.2f; cxm < x + w * 0.85f; cxm += w * 0.3f) {
      fillRect(img, {cxm, b - bh - roofH - 5, 4, 6}, solid(hex(0x8A5A44)));
    }
    for (float fy = b - bh + 6; fy < b - 8; fy += 11) {
      for (float fx = x + 5; fx < x + w - 6; fx += 9) fillRect(img, {fx, fy, 4, 7}, solid(hex(0x3C4A5E)));
      fillRect(img, {x + 2, fy + 7, w - 4, 1.2f}, solid(hex(0x4A4036)));  // wrought-iron balcony
    }
    x += w + 1;
  }
}

}  // namespace art
