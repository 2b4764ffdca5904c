// The four file formats: what the bytes of each file start with and how many there are.
#include <gtest/gtest.h>

#include "capture_fixture.h"
#include "menus/capture_formats.h"
#include "menus/capture_naming.h"

namespace {

using CaptureFormatsTest = CaptureTest;

// Reads four bytes with the most significant first, the order PNG uses: 0, 0, 0, 33 gives 33. The
// widening to uint32_t comes before the shift, since a byte of 128 or more shifted by 24 would not
// fit a signed int. The caller must have checked that at + 3 is inside the buffer.
uint32_t bigEndian32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// Neighbouring bytes differ, so swapped channels or a shifted row would show up in a comparison.
// The values wrap at 256: byte 37 is 259, stored as 3.
Picture gradient(int w, int h) {
  Picture p(w, h);
  for (size_t i = 0; i < p.rawData().size(); ++i) p.rawData()[i] = static_cast<uint8_t>(i * 7);
  return p;
}

// The numeric values are pinned along with the names: RAW is 0 and PPM is 3, so reordering the
// enum fails here.
TEST(CaptureFormats, ExtensionIsTheLowerCaseName) {
  EXPECT_EQ(captureExtension(CaptureFormat::RAW), "raw");
  EXPECT_EQ(captureExtension(CaptureFormat::JPG), "jpg");
  EXPECT_EQ(captureExtension(CaptureFormat::PNG), "png");
  EXPECT_EQ(captureExtension(CaptureFormat::PPM), "ppm");
  EXPECT_EQ(static_cast<int>(CaptureFormat::RAW), 0);
  EXPECT_EQ(static_cast<int>(CaptureFormat::PPM), 3);
}

// An odd width shows that rows are not padded: 5 pixels take 15 bytes, and three rows take exactly
// 45. The PPM header travels apart from the data, which stays equal to the buffer.
TEST(CaptureFormats, RawAndPpmCarryTheBufferBytesAsStored) {
  Picture p = gradient(5, 3);
  EncodedPicture raw = encodePicture(CaptureFormat::RAW, p);
  EXPECT_TRUE(raw.header.empty());
  EXPECT_EQ(raw.data, p.rawData());
  EXPECT_EQ(raw.data.size(), 5u * 3u * 3u);

  EncodedPicture ppm = encodePicture(CaptureFormat::PPM, p);
  EXPECT_EQ(std::string(ppm.header.begin(), ppm.header.end()), "P6\n5 3\n255\n");
  EXPECT_EQ(ppm.data, p.rawData());
}

// Compressed lengths depend on the encoder, so only the fixed markers and the stored size are
// checked.
TEST(CaptureFormats, PngAndJpgComeFromTheEncoders) {
  Picture p = gradient(33, 17);
  EncodedPicture png = encodePicture(CaptureFormat::PNG, p);
  // More than 24 bytes are needed because the height below occupies bytes 20 to 23.
  ASSERT_GT(png.data.size(), 24u);
  EXPECT_TRUE(png.header.empty());
  const std::vector<uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.data.begin()));
  // The width follows the 8-byte signature and the 4-byte length and 4-byte type of the first
  // chunk: 8 + 4 + 4 = 16. The height is the next four bytes.
  EXPECT_EQ(bigEndian32(png.data, 16), 33u) << "IHDR width";
  EXPECT_EQ(bigEndian32(png.data, 20), 17u) << "IHDR height";

  EncodedPicture jpg = encodePicture(CaptureFormat::JPG, p);
  // Guards the fixed indices and the size() - 2 below.
  ASSERT_GT(jpg.data.size(), 4u);
  EXPECT_TRUE(jpg.header.empty());
  EXPECT_EQ(jpg.data[0], 0xFF);
  EXPECT_EQ(jpg.data[1], 0xD8) << "start of image";
  EXPECT_EQ(jpg.data[jpg.data.size() - 2], 0xFF);
  EXPECT_EQ(jpg.data.back(), 0xD9) << "end of image";
}

// A capture written through the tool, per format: the file's first bytes and its size.
struct WrittenCase {
  CaptureFormat format;
  int width, height;
  std::string_view starts;  // the file's first bytes
  // True only for the uncompressed formats, whose length follows from the picture's size.
  bool exactSize;           // header + width x height x 3
};

TEST_F(CaptureFormatsTest, EveryFormatIsWrittenToItsFile) {
  const std::vector<WrittenCase> cases{
      {CaptureFormat::PPM, 1920, 1080, "P6\n1920 1080\n255\n", true},
      {CaptureFormat::RAW, 1920, 1080, "", true},
      {CaptureFormat::PNG, 96, 54, "\x89PNG", false},
      {CaptureFormat::JPG, 96, 54, "\xFF\xD8\xFF", false},
  };
  ScreenCapture& t = makeTool(folder());
  t.optimizeForManyScreenshots = false;  // so each case's size takes effect
  for (const WrittenCase& c : cases) {
    SCOPED_TRACE(std::string(captureExtension(c.format)));
    t.format = c.format;
    t.captureWidth = c.width;
    t.captureHeight = c.height;
    const int before = draws;
    pressK();
    // Files are written on other threads; read without waiting, one could still be missing or half
    // written.
    t.waitForWrites();
    ASSERT_EQ(draws, before + 1);
    // Numbering goes on across formats: the n-th capture is number n.
    const std::string path = CaptureNaming::fileName(folder(), c.width, c.height, before, captureExtension(c.format));
    const std::vector<uint8_t> bytes = readFile(path);
    // Stops the test before the iterator arithmetic below can run past a short or missing file.
    ASSERT_GE(bytes.size(), c.starts.size()) << path;
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<long>(c.starts.size())), c.starts);
    if (c.exactSize) {
      // For the PPM this is 17 header bytes plus 1920 * 1080 * 3 = 6,220,800, so 6,220,817 in all.
      EXPECT_EQ(bytes.size(), c.starts.size() + static_cast<size_t>(c.width) * c.height * 3);
      // The stand-in fills the n-th picture with n.
      EXPECT_EQ(bytes.back(), static_cast<uint8_t>(before));
    }
    // Only PPM has a separate header to subtract. The opening bytes listed for PNG and JPG belong
    // to their encoded data and stay counted.
    const size_t dataBytes = bytes.size() - (c.format == CaptureFormat::PPM ? c.starts.size() : 0);
    EXPECT_EQ(logLinesEqual("Wrote screenshot " + path + " of size " + std::to_string(dataBytes)), 1)
        << "the size logged counts the data, not the header";
  }
}

}  // namespace
