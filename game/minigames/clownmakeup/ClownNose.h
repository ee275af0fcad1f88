#pragma once
#include "engine/scene/Templates.h"
#include "game/core/SelectableElement.h"

namespace mischief::clownmakeup {

// A nose the menu offers: its button's picture and the model a choice copies onto the face.
class ClownNose : public SelectableElement {
 public:
  eng::Template model;
};

}  // namespace mischief::clownmakeup
