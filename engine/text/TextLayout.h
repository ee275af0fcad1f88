#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Batch2D.h"
#include "engine/scene/Math.h"

namespace eng {

class Font;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 32.0f;  // pixels per em
  Color color{1.0f};
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wrap = false;         // wrap words to the rectangle's width
  float lineSpacing = 1.0f;  // multiple of the font's line height
};

struct PlacedGlyph {
  char32_t codepoint = 0;
  size_t index = 0;  // in the decoded text
  int line = 0;
  Vec2 topLeft{0.0f}, bottomRight{0.0f};  // pixels, y down
  Vec2 uv0{0.0f}, uv1{0.0f};
  std::shared_ptr<Texture> texture;
};

struct TextLine {
  size_t first = 0, end = 0;  // decoded indices [first, end)
  float x = 0.0f;             // pen start
  float baseline = 0.0f;
  float width = 0.0f;  // trailing spaces not counted
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // visible glyphs only
  std::vector<TextLine> lines;
  Vec2 size{0.0f};  // of the block: widest line, lines * line height
  float fontSize = 0.0f;
};

// Lays text out in a rectangle (x, y, w, h; pixels, y down) with its alignment: lines break at
// '\n' and, when wrapping, at spaces (a word wider than the line breaks between letters).
TextLayout LayoutText(Font& font, std::string_view utf8, const TextStyle& style, Vec4 rect);
// Size of the laid-out block; wrapWidth <= 0 means no wrapping.
Vec2 MeasureText(Font& font, std::string_view utf8, float size, float wrapWidth = 0.0f,
                 float lineSpacing = 1.0f);
// The largest size in [minSize, maxSize] (whole pixels) at which the text fits the rectangle.
float BestFitSize(Font& font, std::string_view utf8, const TextStyle& style, Vec2 rectSize,
                  float minSize, float maxSize);
// Appends the glyphs as alpha-mask quads, shifted by offset pixels (shadows, outlines).
void DrawText(Batch2D& batch, const TextLayout& layout, Color color, Vec4 clip = Vec4(0, 0, -1, -1),
              Vec2 offset = Vec2(0.0f));

}  // namespace eng
