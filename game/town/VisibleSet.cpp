/*
 * Switches a set's object on or off for a room level; an empty Item is skipped.
 */
#include "engine/scene/GameObject.h"
#include "game/town/TownItemSet.h"

namespace mischief {

void VisibleSet::SetVisibleFromLevel(int level) const {
  if (Item) Item->SetActive(IsVisibleAt(level));
}

}  // namespace mischief
