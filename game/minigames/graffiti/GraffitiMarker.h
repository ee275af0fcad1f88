#pragma once
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::graffiti {

// The spray can: the parts that show its paint colour.
class GraffitiMarker final : public eng::Component {
 public:
  std::vector<eng::Ref<eng::MeshRenderer>> colorPartList;
  void SetRainBow(const std::shared_ptr<eng::Material>& material) {
    for (auto& p : colorPartList)
      if (p) p->SetSharedMaterial(material);
  }
};

}  // namespace mischief::graffiti
