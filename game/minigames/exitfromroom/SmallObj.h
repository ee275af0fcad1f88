#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace mischief::exitfromroom {

// The shrinking pickup: taken once, it hides and leaves a sparkle riding on the line's head.
class SmallObj final : public eng::Component {
 public:
  eng::Ref<eng::GameObject> obj;
  eng::Ref<eng::GameObject> particle;

  void GetSmallObj(eng::Transform& holder);
};

}  // namespace mischief::exitfromroom
