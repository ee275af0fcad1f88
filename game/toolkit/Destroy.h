#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mischief {

// Removes an object (a start hint) at the first press of the pointer.
class Destroy : public eng::Component {
 public:
  eng::Ref<eng::GameObject> newgameObject;

 protected:
  void Update() override;

 private:
  bool done_ = false;
};

}  // namespace mischief
