#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

namespace mischief {

// Flat vector shapes for the game's code-drawn pictures (icons, emoji), painted into a square
// texture with smooth edges. A shape is a signed distance (negative inside) with a bounding box;
// coordinates are picture units: (0, 0) the top left, (1, 1) the bottom right.
struct Shape {
  std::function<float(eng::Vec2)> distance;
  eng::Vec4 bounds{0.0f};  // min x, min y, max x, max y
};

namespace Shapes2D {
Shape Circle(eng::Vec2 centre, float radius);
Shape Ellipse(eng::Vec2 centre, eng::Vec2 radii);
// A closed polygon (either winding).
Shape Polygon(std::vector<eng::Vec2> points);
// A polyline of the given width with round ends and joins.
Shape Stroke(std::vector<eng::Vec2> points, float width);
// Part of an ellipse's outline from `fromDeg` to `toDeg` (0 along +x, 90 down), as a stroke.
Shape Arc(eng::Vec2 centre, eng::Vec2 radii, float fromDeg, float toDeg, float width);
// The points of that outline (for polygons bounded by a curve).
std::vector<eng::Vec2> ArcPoints(eng::Vec2 centre, eng::Vec2 radii, float fromDeg, float toDeg,
                                 int steps = 24);
Shape Ring(eng::Vec2 centre, float radius, float width);
Shape Rect(eng::Vec2 min, eng::Vec2 max);
// A heart whose widest point is `size` across, centred on `centre`.
Shape Heart(eng::Vec2 centre, float size);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
}  // namespace Shapes2D

class VectorPainter {
 public:
  explicit VectorPainter(int size);
  // Paints the shape over what is there (alpha blended), in one colour or in a colour per
  // point (gradients).
  void Fill(const Shape& shape, const eng::Color& colour);
  void Fill(const Shape& shape, const std::function<eng::Color(eng::Vec2)>& colour);
  const std::shared_ptr<eng::Texture>& texture() const { return texture_; }

 private:
  int size_;
  std::shared_ptr<eng::Texture> texture_;
};

}  // namespace mischief
