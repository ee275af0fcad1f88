#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace mischief {

// One room item in purchase order: the item (hidden until bought) and where its reveal effect
// plays.
struct TownItemSet {
  eng::Ref<eng::Transform> Item;
  eng::Ref<eng::Transform> EffectPoint;
};

// A decoration shown for a range of room levels: from StartLevel up to EndLevel (a negative
// EndLevel: for good).
struct VisibleSet {
  int StartLevel = 0;
  int EndLevel = -1;
  eng::Ref<eng::GameObject> Item;

  bool IsVisibleAt(int level) const {
    return level >= StartLevel && (EndLevel >= level || EndLevel < 0);
  }
  void SetVisibleFromLevel(int level) const;
};

}  // namespace mischief
