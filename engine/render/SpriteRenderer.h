#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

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

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
