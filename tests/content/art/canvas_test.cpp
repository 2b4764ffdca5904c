/*
 * Draws small shapes into images and reads single pixels back to check coverage, blending and
 * gradients, then does the same for image helpers, noise and stroke text. Most probes are chosen
 * so that just one property decides the result, such as a point on an arc's ring but outside its
 * angles. Pixels are sampled at their centres, half a pixel in from their corner, which explains
 * several of the expected numbers. Blended values get a tolerance for rounding.
 */
#include <gtest/gtest.h>

#include "content/art/canvas.h"
#include "content/art/glyphs.h"
#include "content/art/noise.h"

namespace art {
namespace {

TEST(Canvas, CircleFillsInsideLeavesOutsideAndSoftensItsEdge) {
  Image img(32, 32);
  fillCircle(img, {16, 16}, 8.25f, solid(Color::red()));
  EXPECT_EQ(img.at(16, 16), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(img.at(2, 2).a, 0);
  // A pixel straddling the rim is partly covered.
  int edgeAlpha = img.at(24, 16).a;  // its centre, 24.5, lies a quarter pixel outside the rim
  EXPECT_GT(edgeAlpha, 0);
  EXPECT_LT(edgeAlpha, 255);
}

TEST(Canvas, RoundedRectangleCutsItsCorners) {
  Image img(40, 40);
  fillRoundedRect(img, {0, 0, 40, 40}, 12, solid(Color::white()));
  EXPECT_EQ(img.at(0, 0).a, 0);
  // With a radius of 12 the top edge is straight from x = 12 to 28, so the pixel at 20 is fully
  // covered.
  EXPECT_EQ(img.at(20, 0).a, 255);
  EXPECT_EQ(img.at(20, 20).a, 255);
}

TEST(Canvas, ArcCoversOnlyItsAngles) {
  Image img(64, 64);
  // Clockwise on screen from right (0) to straight down (90).
  strokeArc(img, {32, 32}, 20, 4, 0, 90, solid(Color::white()));
  // 32 + 14.14 is cut to 46; that pixel's centre is about 20.5 from the middle, well inside the
  // stroke around radius 20.
  EXPECT_GT(img.at(static_cast<int>(32 + 20 * 0.7071f), static_cast<int>(32 + 20 * 0.7071f)).a, 200);  // 45 degrees
  // This pixel and the next lie at radius 20 as well, so only their angle keeps them empty.
  EXPECT_EQ(img.at(32, 12).a, 0);  // straight up
  EXPECT_EQ(img.at(12, 32).a, 0);  // left
}

TEST(Canvas, PolygonFillsEvenOdd) {
  Image img(40, 40);
  // An outer square with an inner square traced the same way: even-odd leaves a hole.
  fillPolygon(img, {{2, 2}, {38, 2}, {38, 38}, {2, 38}, {2, 2}, {12, 12}, {28, 12}, {28, 28}, {12, 28}, {12, 12}},
              solid(Color::white()));
  // From here one edge lies between the point and the outside, an odd number, so it is filled;
  // from (20, 20) there are two. The bridge between the squares is traced both ways and cancels
  // out.
  EXPECT_EQ(img.at(6, 20).a, 255);
  EXPECT_EQ(img.at(20, 20).a, 0);
}

TEST(Canvas, BlendsSourceOverAndEraserCutsHoles) {
  Image img(4, 4, {0, 0, 255, 255});
  fillRect(img, {0, 0, 4, 4}, solid({1, 0, 0, 0.5f}));
  Rgba8 p = img.at(1, 1);
  // Half red over opaque blue gives 127.5 in both channels, hence the tolerance of 1, and the
  // alpha stays full.
  EXPECT_NEAR(p.r, 128, 1);
  EXPECT_NEAR(p.b, 128, 1);
  EXPECT_EQ(p.a, 255);
  // The eraser covers only columns 0 and 1, so column 3 must keep its alpha.
  fillRect(img, {0, 0, 2, 4}, eraser());
  EXPECT_EQ(img.at(0, 1).a, 0);
  EXPECT_EQ(img.at(3, 1).a, 255);
}

TEST(Canvas, PolylineJointsAreNotBlendedTwice) {
  Image img(40, 40);
  strokePolyline(img, {{5, 20}, {20, 20}, {20, 35}}, 6, false, solid({1, 1, 1, 0.5f}));
  // The joint and the middle of a segment carry the same translucency.
  EXPECT_EQ(img.at(20, 20).a, img.at(12, 20).a);
  // One coat at half opacity gives about 128; blending the joint twice would give about 191.
  EXPECT_NEAR(img.at(12, 20).a, 128, 1);
}

TEST(Canvas, GradientsRunFromStartToEnd) {
  Image img(100, 1);
  fillImage(img, linearGradient({0, 0}, {100, 0}, Color::black(), Color::white()));
  EXPECT_LT(img.at(0, 0).r, 5);
  EXPECT_GT(img.at(99, 0).r, 250);
  // The centre of pixel 50 is at 50.5 of 100, which gives about 129.
  EXPECT_NEAR(img.at(50, 0).r, 130, 3);
}

TEST(Image, UniformityAndEdgeBleed) {
  Image img(8, 8);
  EXPECT_TRUE(isUniform(img));
  img.set(4, 4, {200, 100, 50, 255});
  EXPECT_FALSE(isUniform(img));
  // One pass reaches only the direct neighbours, so (0, 0) keeps its zero colour.
  bleedTransparentEdges(img, 1);
  // Neighbours of the visible pixel take its colour but stay invisible.
  EXPECT_EQ(img.at(5, 4), (Rgba8{200, 100, 50, 0}));
  EXPECT_EQ(img.at(0, 0), (Rgba8{0, 0, 0, 0}));
}

TEST(Image, OutOfRangeAccessIsHarmless) {
  Image img(2, 2, {1, 2, 3, 4});
  img.set(-1, 0, {9, 9, 9, 9});
  img.blend(5, 5, Color::white(), 1.0f);
  // Reading outside gives a zero pixel, and the two writes above must leave the image as it was.
  EXPECT_EQ(img.at(-1, 0), Rgba8{});
  EXPECT_EQ(img.at(0, 0), (Rgba8{1, 2, 3, 4}));
  Image bad(-3, 5);
  // A negative side must give an empty image, not a huge allocation from a negative product.
  EXPECT_TRUE(bad.empty());
  EXPECT_TRUE(bad.pixels.empty());
}

TEST(Noise, TileNoiseWrapsAtItsPeriodAndRngRepeats) {
  for (float x : {0.3f, 1.7f, 5.2f}) {
    // Moving by the period of 8 must give the same value, along x here and along y below, or tiles
    // would show a seam.
    EXPECT_FLOAT_EQ(tileNoise(x, 2.5f, 8, 7), tileNoise(x + 8, 2.5f, 8, 7));
    EXPECT_FLOAT_EQ(tileNoise(x, 2.5f, 8, 7), tileNoise(x, 2.5f + 8, 8, 7));
  }
  // Equal seeds must give equal sequences, with values from 0 up to but not including 1.
  Rng a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    float v = a.value();
    EXPECT_EQ(v, b.value());
    EXPECT_GE(v, 0.0f);
    EXPECT_LT(v, 1.0f);
  }
  // A range whose ends are equal must return that value.
  EXPECT_EQ(Rng(1).range(5, 5), 5);
}

TEST(Glyphs, DigitsDrawAndUnknownCharactersStayBlank) {
  Image digits(64, 24), blank(64, 24);
  drawStrokeText(digits, "10", {2, 2}, 18, 3, solid(Color::white()));
  drawStrokeText(blank, "?!", {2, 2}, 18, 3, solid(Color::white()));
  EXPECT_FALSE(isUniform(digits));
  // Characters without strokes are skipped and leave the image untouched.
  EXPECT_TRUE(isUniform(blank));
}

}  // namespace
}  // namespace art
