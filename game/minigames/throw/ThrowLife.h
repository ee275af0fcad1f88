#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mischief::throwprank {

// One life icon of the throw prank's canvas: a throw left (LifeRemain) or used (NoLife).
class ThrowLife final : public eng::Component {
 public:
  float space = 100.0f;  // gap between icons, canvas units
  eng::Ref<eng::GameObject> LifeRemain;
  eng::Ref<eng::GameObject> NoLife;

  void UseLife();
  void ResetLife();
  bool Used() const { return NoLife && NoLife->activeSelf(); }

 protected:
  void Start() override { ResetLife(); }
};

}  // namespace mischief::throwprank
