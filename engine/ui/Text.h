#pragma once
#include <memory>
#include <string>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A UI label. fontSize is in reference units (scaled with the canvas and the element's scale);
// the text wraps to the element's width unless wrap is off. With bestFit the size shrinks, down
// to minSize, until the text fits the rectangle.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 48.0f;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;
  float lineSpacing = 1.0f;
  bool bold = false;
  bool bestFit = false;
  float minSize = 10.0f;
  std::shared_ptr<Font> font;  // null: the default font (bold or regular)
  // Drawn under the text: a drop shadow (offset in reference units, y up; zero: none) and an
  // outline of eight shifted copies (width in reference units; zero: none).
  Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vec2 shadowOffset{0.0f};
  Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  float outlineWidth = 0.0f;

  Text() { raycastTarget = false; }  // labels do not catch touches unless asked to

  void Populate(UiDrawContext& ctx) override;
  std::string_view TextContent() const override { return text; }
  Font* ResolvedFont() const;
  // The layout Populate would draw (window pixels). Kept until the text, its style, its box
  // or the font's atlas change.
  const TextLayout& Layout(const Canvas& canvas) const;
  const TextLayout& Layout(const Canvas& canvas, const RectTransform::Geometry& geometry) const;

 private:
  struct CacheKey {
    std::string text;
    Vec4 box{0.0f};
    float size = 0.0f, minSize = 0.0f, lineSpacing = 0.0f;
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Top;
    bool wrap = false, bestFit = false;
    const Font* font = nullptr;
    int generation = -1;
    bool operator==(const CacheKey&) const = default;
  };
  mutable CacheKey cacheKey_;
  mutable TextLayout cache_;
};

}  // namespace eng
