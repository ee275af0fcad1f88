/*
 * Text is decoded, broken into lines of index ranges, and then placed glyph by glyph with a pen
 * that moves along each baseline. Measuring and layout share the line breaker and the line height
 * formula, so the size search, which only measures, agrees with the layout made later at that
 * size. Drawing just turns a finished layout into quads, so one layout can be drawn repeatedly
 * with other colours and offsets.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace eng {
namespace {

// Slack in pixels, so that rounding in the summed advances does not wrap or reject text that fits
// exactly.
constexpr float FIT_EPSILON = 0.01f;

bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t';
}

struct Line {
  size_t first, end;
  float width;
};

// Trailing spaces are dropped before summing, so they do not shift centred or right-aligned lines.
// Kerning for the first character is asked with 0 as its predecessor, as in the other pen loops
// here; the three must stay in step.
float RangeWidth(Font& font, const std::u32string& t, size_t a, size_t b, float size) {
  while (b > a && IsSpace(t[b - 1])) --b;
  float x = 0.0f;
  char32_t prev = 0;
  for (size_t i = a; i < b; ++i) {
    x += font.Kerning(prev, t[i], size) + font.Advance(t[i], size);
    prev = t[i];
  }
  return x;
}

// The outer loop walks paragraphs split at '\n', the inner one cuts a paragraph into lines. With
// letters 10 wide, spaces 5, no kerning and a wrap width of 30, "aa bb" reaches 35 at the first b,
// so the line ends at index 2 and the next starts at 3.
std::vector<Line> BreakLines(Font& font, const std::u32string& t, float size, float wrapWidth) {
  std::vector<Line> lines;
  size_t ps = 0;
  while (true) {
    size_t pe = t.find(U'\n', ps);
    if (pe == std::u32string::npos) pe = t.size();
    size_t start = ps;
    while (true) {
      size_t end = pe, next = pe;
      if (wrapWidth > 0.0f) {
        float x = 0.0f;
        char32_t prev = 0;
        size_t lastSpace = std::u32string::npos;
        for (size_t i = start; i < pe; ++i) {
          const char32_t c = t[i];
          const float adv = font.Kerning(prev, c, size) + font.Advance(c, size);
          // Spaces never trigger a break, they may hang past the edge. Requiring i > start puts at
          // least one character on a line, so the loop advances even when a single letter is wider
          // than the limit.
          if (!IsSpace(c) && i > start && x + adv > wrapWidth + FIT_EPSILON) {
            if (lastSpace != std::u32string::npos) {
              end = lastSpace;
              next = lastSpace;
              while (next < pe && IsSpace(t[next])) ++next;
            } else {
              end = next = i;
            }
            break;
          }
          if (IsSpace(c)) lastSpace = i;
          x += adv;
          prev = c;
        }
      }
      lines.push_back({start, end, RangeWidth(font, t, start, end, size)});
      // Tested after the push, so an empty paragraph still yields a line.
      if (next >= pe) break;
      start = next;
    }
    // Text ending in '\n' goes round once more with an empty range: "a\n" gives two lines.
    if (pe >= t.size()) break;
    ps = pe + 1;
  }
  return lines;
}

}  // namespace

Vec2 MeasureText(Font& font, std::string_view utf8, float size, float wrapWidth,
                 float lineSpacing) {
  if (utf8.empty()) return Vec2(0.0f);
  const std::u32string t = DecodeUtf8(utf8);
  float w = 0.0f;
  const auto lines = BreakLines(font, t, size, wrapWidth);
  for (const Line& l : lines) w = std::max(w, l.width);
  return Vec2(w, static_cast<float>(lines.size()) * font.LineHeight(size) * lineSpacing);
}

TextLayout LayoutText(Font& font, std::string_view utf8, const TextStyle& style, Vec4 rect) {
  TextLayout out;
  out.fontSize = style.size;
  if (utf8.empty()) return out;
  const std::u32string t = DecodeUtf8(utf8);
  const float size = style.size;
  const auto lines = BreakLines(font, t, size, style.wrap ? rect.z : 0.0f);
  // With a font line height of 20 and a spacing of 1.5 this is 30; the extra 10 lowers the first
  // baseline by 5.
  const float lineHeight = font.LineHeight(size) * style.lineSpacing;
  for (const Line& l : lines) out.size.x = std::max(out.size.x, l.width);
  out.size.y = static_cast<float>(lines.size()) * lineHeight;

  float top = rect.y;
  // A block taller than the rectangle makes this negative, so it overflows equally above and
  // below.
  if (style.vAlign == VAlign::Middle) top += (rect.w - out.size.y) * 0.5f;
  if (style.vAlign == VAlign::Bottom) top += rect.w - out.size.y;
  // The block's first line box starts at `top`; its baseline sits an ascent lower, with the
  // spacing's extra room split above and below.
  const float ascent = font.Ascent(size) + (lineHeight - font.LineHeight(size)) * 0.5f;

  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    TextLine line{l.first, l.end, rect.x, top + ascent + static_cast<float>(li) * lineHeight,
                  l.width};
    if (style.hAlign == HAlign::Center) line.x += (rect.z - l.width) * 0.5f;
    if (style.hAlign == HAlign::Right) line.x += rect.z - l.width;
    float x = line.x;
    char32_t prev = 0;
    for (size_t i = l.first; i < l.end; ++i) {
      const char32_t c = t[i];
      x += font.Kerning(prev, c, size);
      const Font::Glyph& g = font.GetGlyph(c, size);
      if (g.texture) {
        // Glyph metrics are in baked pixels: one baked at 64 and drawn at 32 has its offset and
        // size halved.
        const float k = size / static_cast<float>(g.bakedSize);
        PlacedGlyph p;
        p.codepoint = c;
        p.index = i;
        p.line = static_cast<int>(li);
        p.topLeft = Vec2(x, line.baseline) + g.offset * k;
        p.bottomRight = p.topLeft + g.size * k;
        p.uv0 = g.uv0;
        p.uv1 = g.uv1;
        p.texture = g.texture;
        out.glyphs.push_back(std::move(p));
      }
      // The pen also advances for glyphs without a texture, which is how spaces take up room.
      x += font.Advance(c, size);
      prev = c;
    }
    out.lines.push_back(line);
  }
  return out;
}

// Binary search over whole sizes. When no whole size lies in the range, or the smallest one does
// not fit, minSize is returned unchanged, so the result may still overflow.
float BestFitSize(Font& font, std::string_view utf8, const TextStyle& style, Vec2 rectSize,
                  float minSize, float maxSize) {
  auto fits = [&](float s) {
    const Vec2 m = MeasureText(font, utf8, s, style.wrap ? rectSize.x : 0.0f, style.lineSpacing);
    return m.x <= rectSize.x + FIT_EPSILON && m.y <= rectSize.y + FIT_EPSILON;
  };
  int lo = static_cast<int>(std::ceil(minSize)), hi = static_cast<int>(std::floor(maxSize));
  if (hi < lo || !fits(static_cast<float>(lo))) return minSize;
  while (lo < hi) {  // largest size that fits; fitting shrinks monotonically with size
    // Rounding up keeps the search moving: with lo 10 and hi 11 it tries 11, while rounding down
    // would retry 10 forever.
    const int mid = (lo + hi + 1) / 2;
    if (fits(static_cast<float>(mid)))
      lo = mid;
    else
      hi = mid - 1;
  }
  return static_cast<float>(lo);
}

void DrawText(Batch2D& batch, const TextLayout& layout, Color color, Vec4 clip, Vec2 offset) {
  for (const PlacedGlyph& g : layout.glyphs)
    batch.AddQuad(g.topLeft + offset, g.bottomRight + offset, color, g.texture, g.uv0, g.uv1, true,
                  clip);
}

}  // namespace eng
