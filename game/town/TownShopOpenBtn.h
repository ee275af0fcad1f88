#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace mischief {

// The game scene's go-to-town button: opens the town, and wears a badge whenever the balance
// covers the next room item (also while a level is played).
class TownShopOpenBtn final : public eng::Component {
 public:
  eng::Ref<eng::Button> _button;
  eng::Ref<eng::GameObject> _badge;

 protected:
  void Start() override;
};

}  // namespace mischief
