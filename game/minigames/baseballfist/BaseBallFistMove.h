#pragma once
#include <string>

#include "game/core/SelectableElement.h"
#include "game/minigames/baseballfist/BaseBallFistItemType.h"

namespace mischief::baseballfist {

// One hand of the item menu: its kind and the trigger a duellist plays for it. Its object is
// named after the hand, so its button is "ItemButton/Rock" and so on.
class BaseBallFistMove final : public SelectableElement {
 public:
  using ItemType = BaseBallFistItemType;
  BaseBallFistItemType type = BaseBallFistItemType::Rock;
  std::string animName;
};

}  // namespace mischief::baseballfist
