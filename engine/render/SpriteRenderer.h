#pragma once
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace eng {

// A textured quad in the object's xy plane, facing -z, drawn with the transparent queue and
// ordered by sortingOrder first, then by distance.
class SpriteRenderer : public Component {
 public:
  std::shared_ptr<Texture> texture;  // null: plain colour
  Color color{1.0f};
  Vec2 size{1.0f, 1.0f};  // world units
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  std::shared_ptr<Material> material;  // null: unlit textured, alpha blended

  // A sprite mask: a rectangle of `maskSize` (scaled by the mask object's scale) centred on the
  // mask object and lying in the sprite's plane. The sprite shows only outside it (or, with
  // showInsideMask, only inside). No mask object, or an inactive one: the whole sprite shows.
  Ref<Transform> mask;
  Vec2 maskSize{1.0f, 1.0f};
  bool showInsideMask = false;

  // The parts of the sprite that show, as rectangles (x0, y0, x1, y1) of its unit quad (x right,
  // y up, -0.5 .. 0.5): one for the whole sprite without a mask, none when the mask hides all.
  std::vector<Vec4> VisibleRects() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
