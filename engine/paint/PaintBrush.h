#pragma once
#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

namespace eng {

enum class BrushShape { Circle, Square };
enum class BrushMode {
  Paint,  // blends the brush colour in (its alpha is the paint's opacity)
  Erase,  // takes alpha away, leaving colour as it is
};

// A brush for painting into a CPU texture. Sizes are in texels so a stamp's footprint does not
// depend on the texture's aspect.
struct PaintBrush {
  BrushShape shape = BrushShape::Circle;
  float radius = 8.0f;    // half the footprint's width, texels
  float hardness = 0.8f;  // 1: full strength out to the edge; 0: fading from the very centre
  float strength = 1.0f;  // 0..1: how much one stamp moves a texel toward the result
  Color color{1.0f};
  BrushMode mode = BrushMode::Paint;
  // Paint only: rgb changes but alpha stays, so painting a rim never fills an erased hole.
  bool lockAlpha = false;

  // The stamp's weight at a distance from its centre given as a fraction of the radius (0 at
  // the centre, 1 at the edge): 1 inside the hard core, falling smoothly to 0 at the edge.
  float Falloff(float distanceFraction) const;
};

// Stamps `brush` centred on texture coordinate `uv` (u across, v down the rows as they are
// uploaded, so a ray hit's texture coordinate lands on the texel it sampled). Only texels under
// the footprint are touched and marked dirty. Returns the touched rectangle (empty when the
// footprint is off the texture).
Texture::DirtyRect Stamp(Texture& texture, Vec2 uv, const PaintBrush& brush);

// Stamps along the segment between two texture coordinates, a stamp every `spacing` texels
// (at least one, at `to`), so a fast finger leaves a stroke rather than dots.
Texture::DirtyRect StampLine(Texture& texture, Vec2 from, Vec2 to, const PaintBrush& brush,
                             float spacing = 0.0f);

// The smallest rectangle holding both (an empty one holds nothing).
Texture::DirtyRect Union(const Texture::DirtyRect& a, const Texture::DirtyRect& b);

}  // namespace eng
