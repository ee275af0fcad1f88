#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/core/ButtonElement.h"

namespace mischief {

// What item bars share: their buttons in a centred row, their ticks cleared, the row slid away.
namespace ItemRow {

// Centres the buttons side by side on their parent, `spacing` apart.
void LayOut(const std::vector<ButtonElement*>& buttons, float spacing);
// Hides every button's tick.
void UncheckAll(const std::vector<eng::Ref<ButtonElement>>& buttons);
// Slides `root` (a UI object) down to `hiddenY` after `delay`, over `seconds`.
void SlideAway(eng::GameObject* root, float hiddenY, float seconds, float delay);

}  // namespace ItemRow
}  // namespace mischief
