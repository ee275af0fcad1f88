#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace eng {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font = Font::Default();
    ASSERT_NE(font, nullptr) << "DejaVu Sans missing at " << Font::defaultPath;
  }
  float Width(const std::string& s, float size) { return font->Measure(s, size).x; }
  std::shared_ptr<Font> font;
};

TEST(FontTest, MissingOrBadFileGivesNull) {
  EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
  EXPECT_EQ(Font::FromMemory({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), nullptr);
  EXPECT_NE(Font::DefaultBold(), nullptr);
}

TEST_F(TextLayoutTest, MeasureScalesWithSizeAndCountsLines) {
  const Vec2 one = font->Measure("Hello", 32);
  EXPECT_GT(one.x, 32 * 2.0f);
  EXPECT_NEAR(one.y, font->LineHeight(32), 1e-3f);
  EXPECT_NEAR(font->Measure("Hello", 64).x, one.x * 2.0f, 0.01f);
  EXPECT_NEAR(font->LineHeight(32), 32 * 1.164f, 0.5f);  // DejaVu's ascent + descent
  // Lines: the widest counts; an empty line still takes height; trailing spaces do not count.
  const Vec2 two = font->Measure("Hello\nHi", 32);
  EXPECT_FLOAT_EQ(two.x, one.x);
  EXPECT_NEAR(two.y, 2 * font->LineHeight(32), 1e-3f);
  EXPECT_NEAR(font->Measure("a\n\nb", 32).y, 3 * font->LineHeight(32), 1e-3f);
  EXPECT_FLOAT_EQ(Width("Hello   ", 32), one.x);
  EXPECT_EQ(font->Measure("", 32), Vec2(0.0f));
  // Kerning pulls a pair together.
  EXPECT_LT(Width("AV", 100), font->Advance('A', 100) + font->Advance('V', 100) - 1.0f);
}

TEST_F(TextLayoutTest, WrapBreaksAtSpacesOrInsideLongWords) {
  const float size = 40;
  const float wordW = Width("coffee", size);
  const float spaceW = font->Advance(' ', size);
  TextStyle style;
  style.size = size;
  style.wrap = true;

  // Room for one word per line (but not two).
  auto lay = LayoutText(*font, "coffee coffee coffee", style, {0, 0, wordW + spaceW + 5, 500});
  ASSERT_EQ(lay.lines.size(), 3u);
  for (const auto& l : lay.lines) EXPECT_NEAR(l.width, wordW, 0.01f);
  EXPECT_EQ(lay.lines[1].first, 7u);  // the next line starts after the space

  // Room for exactly two words.
  lay = LayoutText(*font, "coffee coffee coffee", style, {0, 0, 2 * wordW + spaceW + 0.001f, 500});
  ASSERT_EQ(lay.lines.size(), 2u);

  // A word wider than the box breaks between letters, never leaving an empty line.
  lay = LayoutText(*font, "coffee", style, {0, 0, wordW * 0.5f, 500});
  EXPECT_GE(lay.lines.size(), 2u);
  for (const auto& l : lay.lines) {
    EXPECT_GT(l.end, l.first);
    EXPECT_LE(l.width, wordW * 0.5f + 0.01f);
  }
  // Narrower than a single letter: one letter a line.
  lay = LayoutText(*font, "abc", style, {0, 0, 1, 500});
  EXPECT_EQ(lay.lines.size(), 3u);
  // Without wrapping the box width does not matter.
  style.wrap = false;
  EXPECT_EQ(LayoutText(*font, "coffee coffee", style, {0, 0, 10, 500}).lines.size(), 1u);
}

struct AlignCase {
  HAlign h;
  VAlign v;
  float expectX;    // line start, as a fraction of the free width
  float expectTop;  // block top, as a fraction of the free height
};

TEST_F(TextLayoutTest, AlignmentPlacesTheBlock) {
  const Vec4 rect{100, 200, 600, 400};
  const float size = 50;
  const Vec2 block = font->Measure("Level 7", size);
  for (AlignCase c : {AlignCase{HAlign::Left, VAlign::Top, 0, 0},
                      AlignCase{HAlign::Center, VAlign::Middle, 0.5f, 0.5f},
                      AlignCase{HAlign::Right, VAlign::Bottom, 1, 1},
                      AlignCase{HAlign::Center, VAlign::Top, 0.5f, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.h) * 10 + static_cast<int>(c.v));
    TextStyle style;
    style.size = size;
    style.hAlign = c.h;
    style.vAlign = c.v;
    const TextLayout lay = LayoutText(*font, "Level 7", style, rect);
    ASSERT_EQ(lay.lines.size(), 1u);
    EXPECT_NEAR(lay.lines[0].x, rect.x + (rect.z - block.x) * c.expectX, 0.01f);
    const float top = rect.y + (rect.w - block.y) * c.expectTop;
    EXPECT_NEAR(lay.lines[0].baseline, top + font->Ascent(size), 0.01f);
    // Glyph boxes sit inside the line box: 'L' rests on the baseline.
    ASSERT_FALSE(lay.glyphs.empty());
    EXPECT_NEAR(lay.glyphs[0].bottomRight.y, lay.lines[0].baseline, 1.5f);
    EXPECT_GE(lay.glyphs[0].topLeft.x, lay.lines[0].x - 0.5f);
  }
}

TEST_F(TextLayoutTest, GlyphsAreBakedIntoTheAtlasAndDrawnAsMaskQuads) {
  TextStyle style;
  style.size = 24;
  const TextLayout lay = LayoutText(*font, "A B", style, {0, 0, 500, 100});
  ASSERT_EQ(lay.glyphs.size(), 2u);  // the space has no quad
  const PlacedGlyph& a = lay.glyphs[0];
  ASSERT_NE(a.texture, nullptr);
  // Some covered pixel inside the glyph's atlas cell.
  const Texture& tex = *a.texture;
  float maxCoverage = 0.0f;
  for (int y = static_cast<int>(a.uv0.y * tex.height()); y < a.uv1.y * tex.height(); ++y)
    for (int x = static_cast<int>(a.uv0.x * tex.width()); x < a.uv1.x * tex.width(); ++x)
      maxCoverage = std::max(maxCoverage, tex.GetPixel(x, y).r);
  EXPECT_GT(maxCoverage, 0.9f);

  Batch2D batch;
  DrawText(batch, lay, Color(1, 0, 0, 1));
  ASSERT_EQ(batch.draws().size(), 1u);
  EXPECT_TRUE(batch.draws()[0].alphaMask);
  EXPECT_EQ(batch.draws()[0].indexCount, 12u);
  EXPECT_EQ(batch.vertices()[0].color, Color(1, 0, 0, 1));

  // Big text bakes once per size and reuses the cell.
  const auto& g1 = font->GetGlyph('Q', 140);
  const Vec2 uv = g1.uv0;
  EXPECT_EQ(font->GetGlyph('Q', 140).uv0, uv);
  EXPECT_GT(g1.size.y, 90.0f);
}

TEST_F(TextLayoutTest, InvalidUtf8DrawsReplacementAndDoesNotCrash) {
  TextStyle style;
  const TextLayout lay = LayoutText(*font, "a\xFF\xC3", style, {0, 0, 500, 100});
  ASSERT_EQ(lay.glyphs.size(), 3u);
  EXPECT_EQ(lay.glyphs[1].codepoint, 0xFFFDu);
}

TEST_F(TextLayoutTest, BestFitShrinksUntilItFits) {
  TextStyle style;
  const Vec2 box{300, 80};
  const float s = BestFitSize(*font, "Collect Coins", style, box, 10, 140);
  EXPECT_LE(font->Measure("Collect Coins", s).x, box.x);
  EXPECT_GT(font->Measure("Collect Coins", s + 1).x, box.x);
  EXPECT_EQ(BestFitSize(*font, "Hi", style, box, 10, 40), 40.0f);  // fits at the maximum
  EXPECT_EQ(BestFitSize(*font, "Collect Coins", style, {5, 5}, 10, 40), 10.0f);
}

TEST_F(TextLayoutTest, FullAtlasStartsAFreshOneAndOldDrawsKeepTheirs) {
  auto fresh = Font::Load(Font::defaultPath);
  ASSERT_NE(fresh, nullptr);
  TextStyle style;
  style.size = 150;
  const TextLayout first = LayoutText(*fresh, "W", style, {0, 0, 500, 500});
  ASSERT_EQ(first.glyphs.size(), 1u);
  const std::shared_ptr<Texture> firstAtlas = first.glyphs[0].texture;
  const int generation = fresh->atlasGeneration();
  for (char32_t c = 'A'; fresh->atlasGeneration() == generation && c < 0x500; ++c)
    fresh->GetGlyph(c, 150);
  ASSERT_GT(fresh->atlasGeneration(), generation);
  EXPECT_NE(fresh->atlas(), firstAtlas);
  // The earlier layout still points at pixels that hold its glyph.
  const Texture& t = *first.glyphs[0].texture;
  float coverage = 0.0f;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) coverage = std::max(coverage, t.GetPixel(x, y).r);
  EXPECT_GT(coverage, 0.9f);
  // And the same glyph bakes again into the new atlas.
  EXPECT_EQ(fresh->GetGlyph('W', 150).texture, fresh->atlas());
}

}  // namespace
}  // namespace eng
