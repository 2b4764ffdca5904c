// PNG and JPEG pictures, static batches and the label font: CPU-side pieces of the renderer.
#include <stb/stb_image.h>
#include <gtest/gtest.h>

#include "platform/render/detail/font.h"
#include "platform/render/image_encoding.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/render_texture.h"
#include "platform/render/static_batch.h"
#include "render_fixture.h"

namespace {

using EncodingTest = RenderTest;

// Makes a picture whose red grows with x and green with y, so swapped axes or flipped rows would
// show. Both sides must be at least 2, as w - 1 and h - 1 are divisors. With w = 64, red runs from
// 0 at x = 0 through 4 at x = 1 to 255 at x = 63.
Picture gradient(int w, int h) {
  Picture p(w, h);
  auto& d = p.rawData();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Pixels are three bytes each, row after row; widening y first keeps the product from being
      // computed in int.
      uint8_t* px = &d[(static_cast<size_t>(y) * w + x) * 3];
      px[0] = static_cast<uint8_t>(x * 255 / (w - 1));
      px[1] = static_cast<uint8_t>(y * 255 / (h - 1));
      px[2] = 128;
    }
  return p;
}

struct Decoded {
  int w = 0, h = 0, channels = 0;
  std::vector<uint8_t> pixels;
};
// Asks stb_image for three channels whatever the file holds, so pixels compares directly with
// rawData(); channels receives the file's own count. If decoding fails, pixels stays empty.
Decoded decode(const std::vector<uint8_t>& file) {
  Decoded d;
  unsigned char* px = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &d.w, &d.h, &d.channels, 3);
  if (px) {
    d.pixels.assign(px, px + static_cast<size_t>(d.w) * d.h * 3);
    stbi_image_free(px);
  }
  return d;
}

// PNG is lossless, so the decoded bytes must equal the source exactly. The letters of the
// signature start at byte 1, after a non-ASCII byte.
TEST_F(EncodingTest, PngKeepsEveryPixelRowsFromTheTop) {
  Picture p = gradient(64, 32);
  std::vector<uint8_t> png = p.encodeToPNG();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  Decoded d = decode(png);
  ASSERT_EQ(d.w, 64);
  ASSERT_EQ(d.h, 32);
  EXPECT_EQ(d.pixels, p.rawData());
}

TEST_F(EncodingTest, JpegIsCloseAndSmallerAtLowQuality) {
  Picture p = gradient(64, 64);
  std::vector<uint8_t> good = p.encodeToJPG(95), poor = p.encodeToJPG(10);
  ASSERT_GT(good.size(), 2u);
  // A JPEG file opens with the start-of-image marker FF D8.
  EXPECT_EQ(good[0], 0xFF);
  EXPECT_EQ(good[1], 0xD8);
  EXPECT_LT(poor.size(), good.size());
  Decoded d = decode(good);
  ASSERT_EQ(d.w, 64);
  ASSERT_EQ(d.h, 64);
  // Largest difference in any single channel. The bytes are promoted to int before subtracting, so
  // negative differences do not wrap.
  int worst = 0;
  for (size_t i = 0; i < d.pixels.size(); ++i) worst = std::max(worst, std::abs(d.pixels[i] - p.rawData()[i]));
  EXPECT_LT(worst, 24);
  // Out-of-range quality is clamped, not refused.
  EXPECT_FALSE(p.encodeToJPG(0).empty());
  EXPECT_FALSE(p.encodeToJPG(1000).empty());
}

// Zero width, two channels and null data are each turned away with one log line, hence 3. The
// buffer of 12 bytes is exactly a 2 x 2 picture of three channels, which the last check encodes.
TEST_F(EncodingTest, EmptyOrBadPicturesEncodeToNothingWithALogLine) {
  uint8_t px[12] = {};
  EXPECT_TRUE(ImageEncoding::encodePNG(px, 0, 2, 3).empty());
  EXPECT_TRUE(ImageEncoding::encodeJPG(px, 2, 2, 2).empty());
  EXPECT_TRUE(ImageEncoding::encodePNG(nullptr, 2, 2, 3).empty());
  EXPECT_EQ(logLinesContaining("Cannot encode"), 3);
  EXPECT_FALSE(ImageEncoding::encodePNG(px, 2, 2, 3).empty());
}

TEST_F(EncodingTest, StaticBatchGroupsByMaterialCellAndCullDistance) {
  auto box = std::make_shared<Mesh>(MeshBuilder::box());
  auto a = std::make_shared<Material>("a"), b = std::make_shared<Material>("b");
  std::vector<StaticBatch::Piece> pieces = {
      {box, a, Matrix4x4::translate({10, 0, 10})},
      {box, a, Matrix4x4::translate({20, 0, 10})},    // same cell as the first
      {box, a, Matrix4x4::translate({150, 0, 10})},   // next cell
      {box, b, Matrix4x4::translate({10, 0, 10})},    // other material
      {box, a, Matrix4x4::translate({12, 0, 10}), 50.0f},  // same cell, shorter reach
      {nullptr, a, Matrix4x4::identity()},            // skipped
  };
  auto batches = StaticBatch::combine(pieces, 100.0f);
  // With cells of 100, x = 10 and 20 share a cell and merge, while the piece at 150, the one of
  // material b and the one with cull distance 50 each stand alone: four batches.
  ASSERT_EQ(batches.size(), 4u);
  int vertices = 0;
  for (const auto& batch : batches) vertices += batch.mesh->vertexCount();
  // Five boxes of 24 vertices survive the merge; the piece without a mesh adds none.
  EXPECT_EQ(vertices, 5 * 24);
  auto twoBoxes = std::find_if(batches.begin(), batches.end(), [](auto& x) { return x.mesh->vertexCount() == 48; });
  ASSERT_NE(twoBoxes, batches.end());
  EXPECT_EQ(twoBoxes->material, a);
  // The boxes at x = 10 and x = 20 have their common middle at 15.
  EXPECT_NEAR(twoBoxes->mesh->bounds().center.x, 15, 1e-4f) << "pieces are baked in world space";
  EXPECT_EQ(std::count_if(batches.begin(), batches.end(), [](auto& x) { return x.cullDistance == 50.0f; }), 1);
}

// The pieces share material, cell and cull distance, so only the limit of 100 vertices splits
// them: four boxes make 96, and a fifth would make 120.
TEST_F(EncodingTest, StaticBatchSplitsBigGroups) {
  auto box = std::make_shared<Mesh>(MeshBuilder::box());
  auto a = std::make_shared<Material>("a");
  std::vector<StaticBatch::Piece> pieces(10, {box, a, Matrix4x4::identity()});
  auto batches = StaticBatch::combine(pieces, 100.0f, 100);
  ASSERT_EQ(batches.size(), 3u);  // 4 + 4 + 2 boxes of 24 vertices
  for (const auto& batch : batches) EXPECT_LE(batch.mesh->vertexCount(), 100);
}

// A character outside the atlas gives null, so callers must check glyph() before using it. Width
// is the sum of the advances, and loading the same path and size again returns the same shared
// atlas.
TEST_F(EncodingTest, LabelFontLoadsAndMeasures) {
  auto font = FontAtlas::load(FontAtlas::defaultPath(true), 32);
  ASSERT_NE(font, nullptr) << "DejaVu Sans Bold is expected at " << FontAtlas::defaultPath(true);
  ASSERT_NE(font->glyph('3'), nullptr);
  EXPECT_GT(font->glyph('3')->advance, 0);
  EXPECT_EQ(font->glyph(0x4E2D), nullptr) << "outside the atlas";
  EXPECT_NEAR(font->measure("33"), 2 * font->glyph('3')->advance, 1e-4f);
  EXPECT_EQ(FontAtlas::load(FontAtlas::defaultPath(true), 32), font) << "cached";
}

// Both loads return null, but only the first writes a line, so a label that asks again and again
// does not flood the log.
TEST_F(EncodingTest, MissingFontIsReportedOnce) {
  EXPECT_EQ(FontAtlas::load("/nonexistent/font.ttf"), nullptr);
  EXPECT_EQ(FontAtlas::load("/nonexistent/font.ttf"), nullptr);
  EXPECT_EQ(logLinesContaining("/nonexistent/font.ttf"), 1);
}

TEST_F(EncodingTest, Utf8DecodingSkipsBrokenBytes) {
  // The bytes C3 A9 carry the bits 3 and 29 hex, which join to E9.
  EXPECT_EQ(FontAtlas::decode("A\xC3\xA9"), (std::vector<uint32_t>{'A', 0xE9}));
  // The literal is split because B is a hex digit and would otherwise be read as part of the \xFF
  // escape. FF can never start a character, and the final C3 lacks its second byte, so both are
  // dropped and B remains.
  EXPECT_EQ(FontAtlas::decode("\xFF" "B\xC3"), (std::vector<uint32_t>{'B'}));
  EXPECT_EQ(FontAtlas::decode("\xE2\x82\xAC"), (std::vector<uint32_t>{0x20AC}));
}

}  // namespace
