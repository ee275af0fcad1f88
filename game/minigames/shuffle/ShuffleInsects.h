#pragma once
#include <vector>

#include "engine/scene/Transform.h"
#include "game/core/SelectableElement.h"

namespace mischief::shuffle {

// The insects the item menu offers (content's Insects): a cockroach, a spider, a ladybird and a
// caterpillar (the last one behind a rewarded video), each with a SelectableElement carrying its
// picture; all are built hidden under `parent`.
std::vector<eng::Ref<SelectableElement>> BuildInsects(eng::Transform& parent);

}  // namespace mischief::shuffle
