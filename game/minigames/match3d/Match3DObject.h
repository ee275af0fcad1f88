#pragma once
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/toolkit/Draggable.h"

namespace mischief::match3d {

// On each object of the pile (with a Draggable and a rigid body). Two objects match when their
// names are equal. In a slot the body is kinematic, so it stays put; out of one it falls again.
// Held by the finger it is kinematic too, so the simulation does not pull it out of the hand.
class Match3DObject : public eng::Component {
 public:
  std::string objectName;
  eng::Ref<Draggable> draggable;
  eng::Ref<eng::Rigidbody> rb;
  // Taken by a merge: its drop away is not a fall off the table.
  bool merged = false;

  void Connect();
  void Disconnect();

 protected:
  void Awake() override;
};

}  // namespace mischief::match3d
