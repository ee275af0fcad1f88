#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace eng {

// Camera-facing quads in world space (particles, sparkles). A component that has some to draw
// derives from BillboardSource; the renderer collects them from every active source each frame.
struct Billboard {
  Vec3 position;
  Vec2 size{1.0f, 1.0f};
  float rotation = 0.0f;  // degrees, around the view direction
  Color color{1.0f};
};

class BillboardSource : public Component {
 public:
  enum class Shape { SoftDisc, Square, Star, Heart };
  Shape shape = Shape::SoftDisc;
  bool additive = false;
  // The largest a billboard may look, as a fraction of the view's height (0: no limit): a
  // confetti piece that flies up to the lens stays a piece instead of becoming a slab. Pieces
  // that close also fade out.
  float maxScreenSize = 0.0f;
  virtual void CollectBillboards(std::vector<Billboard>& out) const = 0;
};

}  // namespace eng
