#pragma once
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace mischief {

// A flexible hose between a fixed outlet and a loose end (an ink tube's, a pipe's): a chain of
// short cylinders laid each frame along a sagging curve between the two, so it follows the end
// wherever the finger or a swing takes it.
class Hose final : public eng::Component {
 public:
  eng::Ref<eng::Transform> from;                   // the fixed outlet
  eng::Ref<eng::Transform> to;                     // the loose end
  std::vector<eng::Ref<eng::Transform>> segments;  // unit-height cylinders along y
  float radius = 0.035f;
  float sag = 0.35f;  // how far the middle droops below the straight line

  void SetColor(const eng::Color& c);

 protected:
  void LateUpdate() override;
};

}  // namespace mischief
