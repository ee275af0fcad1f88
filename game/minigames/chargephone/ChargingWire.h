#pragma once
#include <vector>

#include "engine/reactive/Subject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/toolkit/Draggable.h"

namespace mischief::chargephone {

// The charger's cable: it reports when its plug has snapped onto a socket.
class ChargingWire final : public eng::Component {
 public:
  eng::Ref<Draggable> plug;
  eng::Ref<eng::GameObject> phone;
  std::vector<eng::Ref<eng::MeshRenderer>> coloredParts;
  // Publishes true once the plug has snapped onto a snap target.
  eng::Subject<bool> Connected;

  eng::GameObject* Phone() const { return phone.Get(); }
  // Tints every coloured part (none is fine).
  void SetColor(const eng::Color& colour);

 protected:
  void Awake() override;
};

}  // namespace mischief::chargephone
