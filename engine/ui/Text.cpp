/*
 * Lays out a label in window pixels and draws it with an optional shadow and outline. Populate
 * takes its glyphs from Layout, which rebuilds them only when the key of its inputs differs from
 * the last one. Both work out the same pixel scale, so offsets and widths in reference units grow
 * with the glyphs.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Font* Text::ResolvedFont() const {
  if (font) return font.get();
  return (bold ? Font::DefaultBold() : Font::Default()).get();
}

const TextLayout& Text::Layout(const Canvas& canvas) const {
  // Static because the function returns a reference, which must outlive the call.
  static const TextLayout EMPTY;
  const RectTransform* rt = rectTransform();
  return rt ? Layout(canvas, rt->ComputeGeometry()) : EMPTY;
}

const TextLayout& Text::Layout(const Canvas& canvas, const RectTransform::Geometry& g) const {
  static const TextLayout EMPTY;
  Font* f = ResolvedFont();
  if (!f || text.empty()) return EMPTY;
  const Vec4 box = RectTransform::ScreenRectOf(canvas, g);
  const Vec2 local(g.rect.z, g.rect.w);
  // Pixels per reference unit of this element: the canvas scale times the element's own scale.
  const float k = local.x > 0.0f ? box.z / local.x : canvas.ScaleFactor();
  // Holds each input of the layout, with sizes already in pixels, so a change of canvas scale also
  // misses the cache. A new field that affects the layout must be added here too.
  CacheKey key{text,   box,  fontSize * k, minSize * k, lineSpacing,         hAlign,
               vAlign, wrap, bestFit,      f,           f->atlasGeneration()};
  if (key == cacheKey_) return cache_;
  TextStyle style;
  style.size = key.size;
  style.hAlign = hAlign;
  style.vAlign = vAlign;
  style.wrap = wrap;
  style.lineSpacing = lineSpacing;
  if (bestFit && style.size > 0.0f)
    style.size = BestFitSize(*f, text, style, Vec2(box.z, box.w), key.minSize, style.size);
  // Text under half a pixel gets an empty layout, which Populate then skips.
  cache_ = style.size < 0.5f ? TextLayout{} : LayoutText(*f, text, style, box);
  // Baking may have started a new atlas: key on the generation the glyphs landed in.
  key.generation = f->atlasGeneration();
  cacheKey_ = std::move(key);
  // This refers to the single cached layout, so a later call with other inputs overwrites what the
  // caller holds.
  return cache_;
}

void Text::Populate(UiDrawContext& ctx) {
  const TextLayout& layout = Layout(ctx.canvas, ctx.geometry);
  if (layout.glyphs.empty()) return;
  // Pixels per reference unit, as Layout measures it.
  const float k =
      ctx.geometry.rect.z > 0.0f
          ? RectTransform::ScreenRectOf(ctx.canvas, ctx.geometry).z / ctx.geometry.rect.z
          : ctx.canvas.ScaleFactor();
  // Shadow and outline fade with the text's own colour and tint alpha as well as with the canvas
  // groups.
  auto under = [&](Color c) {
    c.a *= ctx.alpha * color.a * tint.a;
    return c;
  };
  // Draw order matters: shadow first, then outline, then the text on top. The y offset is negated
  // because it is given y up while window pixels run down.
  if (shadowOffset != Vec2(0.0f))
    DrawText(ctx.batch, layout, under(shadowColor), ctx.clip,
             Vec2(shadowOffset.x, -shadowOffset.y) * k);
  if (outlineWidth > 0.0f) {
    const float w = outlineWidth * k;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dx || dy)
          DrawText(ctx.batch, layout, under(outlineColor), ctx.clip,
                   Vec2(static_cast<float>(dx), static_cast<float>(dy)) * w);
  }
  DrawText(ctx.batch, layout, DrawColor(ctx.alpha), ctx.clip);
}

}  // namespace eng
