// Inline markup, line breaking and the glyph pages, headless.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/gui/font_cache.h"
#include "platform/gui/painter.h"
#include "platform/gui/rich_text.h"
#include "platform/gui/text_layout.h"

namespace {
const Color kWhite = Color::white();
const Color kYellow = Color::fromBytes(0xF4, 0xDA, 0x0D, 0xFF);

// Every character half a unit wide per unit of size, so sizes and widths are easy to follow.
float halfWide(FontStyle, char32_t) { return 0.5f; }

std::vector<TextRun> plain(const std::string& s) { return {{s, kWhite, FontStyle::Normal}}; }

// Rebuilds the text of each line from the glyphs, starting a new string whenever the line number
// changes. A line without glyphs therefore leaves no entry, and the cast to char limits it to
// ASCII input.
std::vector<std::string> lines(const TextLayout& l) {
  std::vector<std::string> out;
  int line = -1;
  for (const LaidGlyph& g : l.glyphs) {
    if (g.line != line) {
      out.emplace_back();
      line = g.line;
    }
    out.back().push_back(static_cast<char>(g.codepoint));
  }
  return out;
}
}  // namespace

// Spaces belong to the run they are written in: the one before the closing tag is yellow, the one
// after it white.
TEST(RichText, ColourTagColoursOnlyItsPart) {
  auto runs = parseRichText("You earned <color=#F4DA0DFF>10000 </color> coins", kWhite, FontStyle::Normal);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0], (TextRun{"You earned ", kWhite, FontStyle::Normal}));
  EXPECT_EQ(runs[1], (TextRun{"10000 ", kYellow, FontStyle::Normal}));
  EXPECT_EQ(runs[2], (TextRun{" coins", kWhite, FontStyle::Normal}));
}

TEST(RichText, TagsThatMeanNothingStayText) {
  struct Case { const char* in; const char* shown; };
  const Case cases[] = {
      {"a <u>b</u>", "a <u>b</u>"},          // unknown tag
      {"a </b> c", "a </b> c"},              // closes nothing
      {"<color=#12>x</color>", "<color=#12>x</color>"},  // bad colour
      {"1 < 2", "1 < 2"},                    // no closing bracket
      {"<b>bold</b>", "bold"},
  };
  for (const Case& c : cases) {
    std::string shown;
    // The pieces are joined before comparing, so a tag left as text may be split over several runs
    // without failing the case.
    for (const TextRun& r : parseRichText(c.in, kWhite, FontStyle::Normal)) shown += r.text;
    EXPECT_EQ(shown, c.shown) << c.in;
  }
}

// The base style is italic, so the bold tag alone already gives BoldAndItalic and the inner italic
// tag changes nothing. The two parts still stay separate runs, and closing both tags returns to
// the base.
TEST(RichText, BoldAndItalicNestOverTheBaseStyle) {
  auto runs = parseRichText("<b>a<i>b</i></b>c", kWhite, FontStyle::Italic);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].style, FontStyle::BoldAndItalic);
  EXPECT_EQ(runs[1].style, FontStyle::BoldAndItalic);
  EXPECT_EQ(runs[2].style, FontStyle::Italic);
  EXPECT_TRUE(parseRichText("<b>x</b>", kWhite, FontStyle::Normal, false)[0].text == "<b>x</b>")
      << "rich text off keeps the tags";
}

TEST(RichText, Utf8DecodesVietnameseAndRejectsBrokenBytes) {
  std::string s = "CÀI ĐẶT";
  std::u32string out;
  // decodeUtf8 moves i past the character it read; the loop has no step of its own and would hang
  // if a call left i in place.
  for (size_t i = 0; i < s.size();) out.push_back(decodeUtf8(s, i));
  EXPECT_EQ(out, U"CÀI ĐẶT");
  std::string broken = "a\xC3";  // a lead byte with nothing after it
  // Starts at the lone lead byte. It becomes the replacement character and i moves to the end, so
  // a caller's loop still finishes.
  size_t i = 1;
  EXPECT_EQ(decodeUtf8(broken, i), U'\uFFFD');
  EXPECT_EQ(i, 2u);
}

// The space at which a line wraps stays at the end of that line and counts towards the six
// characters.
TEST(TextLayout, WrapsAtSpacesAndBreaksWordsWiderThanTheBox) {
  // Size 10: each character 5 units; a 30-unit box holds six.
  EXPECT_EQ(lines(layoutLines(plain("ab cd ef"), 10, 30, halfWide)), (std::vector<std::string>{"ab cd ", "ef"}));
  EXPECT_EQ(lines(layoutLines(plain("abcdefghij"), 10, 30, halfWide)), (std::vector<std::string>{"abcdef", "ghij"}));
  // A width of 0 turns wrapping off, so only the newline breaks the text, and it leaves no glyph
  // behind.
  EXPECT_EQ(lines(layoutLines(plain("ab\ncd"), 10, 0, halfWide)), (std::vector<std::string>{"ab", "cd"}));
  TextLayout l = layoutLines(plain("ab cd ef"), 10, 0, halfWide);
  EXPECT_EQ(l.lineWidths.size(), 1u);
  EXPECT_FLOAT_EQ(l.width, 40);
  EXPECT_FLOAT_EQ(l.height, 10);
}

TEST(TextLayout, AlignsLinesWithoutTheirTrailingSpaces) {
  TextBox box;
  box.box = {100, 50, 40, 40};
  box.size = 10;
  box.wrap = true;
  box.alignment = TextAnchor::MiddleCenter;
  TextLayout l = layoutInBox(plain("ab cd"), box, halfWide);  // "ab cd" is 25 wide: fits on one line
  ASSERT_FALSE(l.glyphs.empty());
  // Half of the 15 units left over goes on each side, so the first glyph is at 107.5. In the same
  // way y is 65.
  EXPECT_FLOAT_EQ(l.glyphs[0].x, 100 + (40 - 25) / 2.0f);
  EXPECT_FLOAT_EQ(l.glyphs[0].y, 50 + (40 - 10) / 2.0f);
  box.alignment = TextAnchor::LowerRight;
  l = layoutInBox(plain("abcdefgh"), box, halfWide);  // exactly the box's width: one line
  EXPECT_FLOAT_EQ(l.glyphs.back().x + l.glyphs.back().advance, 140);
  // A glyph's y is the top of its line, so adding the line height of 10 gives the bottom edge of
  // the box, 50 + 40.
  EXPECT_FLOAT_EQ(l.glyphs.back().y + 10, 90);
}

TEST(TextLayout, BestFitShrinksToTheLargestSizeThatFits) {
  TextBox box;
  box.box = {0, 0, 100, 20};
  box.size = 40;
  box.bestFit = true;
  box.minSize = 6;
  // 10 characters at size s are 5 s wide; one line fits at s <= 20 (height) and s <= 20 (width).
  TextLayout l = layoutInBox(plain("abcdefghij"), box, halfWide);
  EXPECT_FLOAT_EQ(l.size, 20);
  box.box = {0, 0, 10, 4};
  // Even at size 6 the text is 30 wide and 6 high in a 10 x 4 box. The minimum wins and the text
  // overflows.
  EXPECT_FLOAT_EQ(layoutInBox(plain("abcdefghij"), box, halfWide).size, 6) << "never below the minimum";
  box.bestFit = false;
  EXPECT_FLOAT_EQ(layoutInBox(plain("abcdefghij"), box, halfWide).size, 40) << "without best fit the size stays";
}

// The font cache is shared by the whole process. Clearing it before each test keeps pages and
// failed loads of earlier tests from changing the build counts and log lines checked here.
class GlyphPages : public ::testing::Test {
 protected:
  void SetUp() override { FontCache::instance().clear(); }
  void TearDown() override { FontCache::instance().clear(); }
};

TEST_F(GlyphPages, BucketsKeepSmallSizesExactAndBigOnesCoarse) {
  struct Case { float pixels; int bucket; };
  // Small sizes map to themselves, larger ones to a nearby step: 57 goes to 58 and 450 to 448. The
  // ends are clamped, so 2000 gives the largest page size and 1 is raised to 4.
  const Case cases[] = {{25, 25}, {56.25f, 56}, {57, 58}, {50, 50}, {450, 448}, {2000, FontCache::kMaxPixelSize}, {1, 4}};
  for (const Case& c : cases) EXPECT_EQ(FontCache::pixelBucket(c.pixels), c.bucket) << c.pixels;
}

TEST_F(GlyphPages, VietnameseLabelsGetTheirOwnGlyphs) {
  const FontPage& page = FontCache::instance().page(Font(), FontStyle::Normal, 30, "TRƯỚC CÀI ĐẶT DANH HIỆU HÀNG");
  ASSERT_NE(page.font, nullptr);
  // Stops the test here, since the glyph checks below are about the real font and would say little
  // about the built-in one.
  ASSERT_FALSE(page.builtInFont) << "DejaVu Sans is part of the build's packages";
  for (char32_t c : std::u32string(U"ƯỚÀĐẶỆ"))
    EXPECT_NE(page.font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr) << static_cast<unsigned>(c);
}

TEST_F(GlyphPages, NewCharactersRebuildThePageOnceAndMissingOnesAreNotChasedAgain) {
  FontCache& cache = FontCache::instance();
  cache.page(Font(), FontStyle::Bold, 40, "Wrong Way");
  // Counts are compared with this value, not with a fixed number, so only the requests that follow
  // matter.
  int builds = cache.buildCount();
  cache.page(Font(), FontStyle::Bold, 40, "Wrong Way 3/6");
  EXPECT_EQ(cache.buildCount(), builds) << "ASCII comes with a small page";
  cache.page(Font(), FontStyle::Bold, 40, "Đ");
  EXPECT_EQ(cache.buildCount(), builds + 1);
  cache.page(Font(), FontStyle::Bold, 40, "\U0001F600 Đ");  // outside the font's reach
  // Taken after the first request for the missing character, whatever that request cost; only
  // asking for it again must add no build.
  int afterMissing = cache.buildCount();
  cache.page(Font(), FontStyle::Bold, 40, "\U0001F600");
  EXPECT_EQ(cache.buildCount(), afterMissing) << "a character the font lacks is looked for once";
}

TEST_F(GlyphPages, BigSizesBakeOnlyWhatTheyShow) {
  // The page at size 40 above held the unrequested "3/6", but at 448 an unrequested A must be
  // absent.
  const FontPage& digits = FontCache::instance().page(Font(), FontStyle::Normal, 448, "321");
  EXPECT_NE(digits.font->FindGlyphNoFallback('3'), nullptr);
  EXPECT_EQ(digits.font->FindGlyphNoFallback('A'), nullptr);
}

TEST_F(GlyphPages, MissingFontFileIsLoggedOnceAndTheBuiltInFontDraws) {
  std::vector<std::string> logged;
  // The listener holds a reference to the local vector, so it has to be removed before the test
  // returns.
  int id = Debug::addListener([&](std::string_view l) { logged.emplace_back(l); });
  Font broken = Font::add({"/nonexistent/NoSuch.ttf", "", "", ""}, 18);
  const FontPage& a = FontCache::instance().page(broken, FontStyle::Normal, 20, "Wrong Way");
  // Another style and size needs another page, which would report the missing file a second time
  // if the failure were not remembered per font. Page a is read after this call, so its reference
  // must outlive the request for b.
  const FontPage& b = FontCache::instance().page(broken, FontStyle::Bold, 30, "Wrong Way");
  Debug::removeListener(id);
  EXPECT_TRUE(a.builtInFont);
  EXPECT_TRUE(b.builtInFont);
  EXPECT_GT(a.advance('W'), 0);
  int mentions = 0;
  // Each comparison adds 1 for a line that names the file and 0 otherwise.
  for (const std::string& l : logged) mentions += l.find("/nonexistent/NoSuch.ttf") != std::string::npos;
  EXPECT_EQ(mentions, 1);
  EXPECT_EQ(broken.defaultSize(), 18);
}

TEST_F(GlyphPages, RealMetricsScaleWithSize) {
  auto width = [](float size, float pixelsPerUnit) {
    TextBox box;
    box.box = {0, 0, 1000, 1000};
    box.size = size;
    return Painter::layoutText(plain("Wrong Way"), box, Font(), pixelsPerUnit).width;
  };
  float w60 = width(60, 1);
  // Nine characters at about 0.55 of size 60 come to roughly 297, well inside the two bounds.
  EXPECT_GT(w60, 200);  // DejaVu Sans is wide: about 0.55 of the size per character
  EXPECT_LT(w60, 400);
  // The tolerance is needed because pixel sizes are rounded to steps, so real widths do not scale
  // exactly.
  EXPECT_NEAR(width(30, 1), w60 / 2, w60 * 0.03f);
  // Size 60 at 2.25 pixels per unit is 135 pixels on the screen, yet the width comes back in
  // units, close to the one at scale 1.
  EXPECT_NEAR(width(60, 2.25f), w60, w60 * 0.03f) << "layout in reference units does not depend on the screen";
}
