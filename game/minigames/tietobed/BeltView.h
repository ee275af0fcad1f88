#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/toolkit/Connectable.h"
#include "game/toolkit/Draggable.h"

namespace mischief::tietobed {

// One strap: its fixed end at an anchor, the loose end a finger drags (which may snap only onto
// its own buckle) and the body between them.
class BeltView final : public eng::Component {
 public:
  static constexpr float LOOSE_END_OFFSET = 0.2f;  // the loose end lies this far from the anchor

  eng::Ref<eng::Transform> startPoint;
  eng::Ref<Draggable> endPoint;
  eng::Ref<eng::Transform> bellWhip;  // the strap's body (a mesh)
  std::vector<eng::Ref<eng::Transform>> lockMeshs;

  // Puts the fixed end at `position` and the loose end beside it, along the fixed end's right
  // axis (its left when not `isLeft`), and makes that the loose end's home.
  void SetPosition(const eng::Vec3& position, bool isLeft);
  void SetColor(const eng::Color& colour);
  // The one buckle the loose end may snap onto.
  void SetPreSelectedTarget(Connectable& target);
};

}  // namespace mischief::tietobed
