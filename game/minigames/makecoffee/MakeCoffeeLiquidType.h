#pragma once
#include "engine/scene/Math.h"
#include "engine/scene/Templates.h"
#include "game/core/SelectableElement.h"

namespace mischief::makecoffee {

// A liquid on the menu: its colour and, optionally, a drop template of its own that replaces
// the emitters' drops (fewer, smaller drops).
class MakeCoffeeLiquidType : public SelectableElement {
 public:
  eng::Color liquidColor{1.0f};
  eng::Template customPrefab;
};

}  // namespace mischief::makecoffee
