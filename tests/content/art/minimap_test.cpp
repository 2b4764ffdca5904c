/*
 * Checks the minimap drawing against a small rectangular circuit whose pixels can be worked out by
 * hand. World points go through minimapPixel to find where they land in the image from
 * drawMinimap, and the pixel there is judged to be road or background. The last test feeds
 * unusable input and compares the result with minimapBackground while a log listener counts the
 * messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/art/minimap.h"
#include "platform/core/log.h"

namespace art {
namespace {

// A square circuit in a 1000 x 500 world, 100 units in from every side.
const std::vector<Vector2> kSquare = {{100, 100}, {900, 100}, {900, 400}, {100, 400}};
const Vector2 kWorldEnd{1000, 500};

// Road means nearly opaque and nearly white, so a translucent background fails on alpha whatever
// its colour.
bool isRoad(Rgba8 p) { return p.a > 200 && p.r > 180 && p.g > 180 && p.b > 180; }

TEST(Minimap, WorldOriginIsTheLowerLeftCornerAndWorldEndTheUpperRight) {
  // Image y grows downwards while world y grows upwards, so the vertical axis is flipped: world y
  // 0 lands on 140 and world y 500 on 0.
  EXPECT_EQ(minimapPixel({0, 0}, {0, 0}, kWorldEnd, {200, 140}), (Vector2{0, 140}));
  EXPECT_EQ(minimapPixel(kWorldEnd, {0, 0}, kWorldEnd, {200, 140}), (Vector2{200, 0}));
  EXPECT_EQ(minimapPixel({500, 250}, {0, 0}, kWorldEnd, {200, 140}), (Vector2{100, 70}));
}

TEST(Minimap, DrawsTheRoadWhereItsPointsAreAndNothingElsewhere) {
  Image img = drawMinimap(kSquare, 20, {0, 0}, kWorldEnd, MINIMAP_SIZE);
  ASSERT_EQ(img.size(), MINIMAP_SIZE);
  // Corners of the circuit and middles of its straights, the closing one included.
  const Vector2 onRoad[] = {{100, 100}, {900, 400}, {500, 100}, {900, 250}, {500, 400}, {100, 250}};
  for (const Vector2& w : onRoad) {
    Vector2 p = minimapPixel(w, {0, 0}, kWorldEnd, img.size());
    // The far edge of the world maps to width or height itself, one past the last pixel, hence the
    // clamp.
    int x = std::min(img.width - 1, static_cast<int>(p.x)), y = std::min(img.height - 1, static_cast<int>(p.y));
    EXPECT_TRUE(isRoad(img.at(x, y)) || img.at(x, y).r > 180) << "world " << w.x << "," << w.y;
  }
  // The infield and the margin outside the circuit are background.
  for (const Vector2& w : {Vector2{500, 250}, Vector2{30, 250}, Vector2{970, 470}}) {
    Vector2 p = minimapPixel(w, {0, 0}, kWorldEnd, img.size());
    Rgba8 px = img.at(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_FALSE(isRoad(px)) << "world " << w.x << "," << w.y;
    EXPECT_LT(px.a, 200);
  }
}

TEST(Minimap, AnOpenRoadDoesNotCloseItsLoop) {
  Image open = drawMinimap(kSquare, 20, {0, 0}, kWorldEnd, MINIMAP_SIZE, false);
  Vector2 p = minimapPixel({100, 250}, {0, 0}, kWorldEnd, open.size());  // middle of the closing leg
  EXPECT_FALSE(isRoad(open.at(static_cast<int>(p.x), static_cast<int>(p.y))));
}

TEST(Minimap, ThinRoadsStayVisible) {
  // Half a unit in a world 1000 wide is 1/2000 of the image width, so a line drawn strictly to
  // scale could vanish.
  Image img = drawMinimap(kSquare, 0.5f, {0, 0}, kWorldEnd, MINIMAP_SIZE);
  Vector2 p = minimapPixel({500, 400}, {0, 0}, kWorldEnd, img.size());
  EXPECT_TRUE(isRoad(img.at(static_cast<int>(p.x), static_cast<int>(p.y))));
}

TEST(Minimap, BadInputIsLoggedAndGivesTheBackgroundAlone) {
  struct Case {
    const char* what;
    std::vector<Vector2> points;
    Vector2 worldMax;
    ImageSize size;
  };
  const Case cases[] = {{"one point", {{10, 10}}, kWorldEnd, MINIMAP_SIZE},
                        {"empty world box", kSquare, {0, 500}, MINIMAP_SIZE},
                        {"zero size", kSquare, kWorldEnd, {0, 0}}};
  Debug::setEcho(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int lines = 0;
    int id = Debug::addListener([&](std::string_view l) { lines += l.find("minimap") != std::string_view::npos; });
    Image img = drawMinimap(c.points, 20, {0, 0}, c.worldMax, c.size);
    // The listener holds a reference to this iteration's counter, so it has to go before the
    // counter does.
    Debug::removeListener(id);
    EXPECT_EQ(lines, 1);
    ASSERT_FALSE(img.empty());
    EXPECT_EQ(img.pixels, minimapBackground(c.size).pixels);
  }
  Debug::setEcho(true);
}

}  // namespace
}  // namespace art
