#pragma once
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "game/core/ButtonElement.h"
#include "game/core/SelectableElement.h"

namespace mischief {

// What item bars share: their buttons in a centred row, their ticks cleared, the row slid away.
namespace ItemRow {

// The button name of an item in the UI dump and in scripts: "ItemButton/<item's object name>"
// ("ItemButton/Frog"), so checks tell the items apart.
std::string ButtonName(const SelectableElement& item);
// A copy of `buttonTemplate` (the game's item button when empty) under `root`, shown, named for
// the item and showing its picture; null, with a log line from `owner`, when the copy has no
// ButtonElement.
ButtonElement* AddButton(eng::GameObject& root, const eng::Template& buttonTemplate,
                         const SelectableElement& item, const std::string& owner);
// Centres the buttons side by side on their parent, `spacing` apart.
void LayOut(const std::vector<ButtonElement*>& buttons, float spacing);
// Hides every button's tick.
void UncheckAll(const std::vector<eng::Ref<ButtonElement>>& buttons);
// Slides `root` (a UI object) down to `hiddenY` after `delay`, over `seconds`; its buttons take
// no taps from now on.
void SlideAway(eng::GameObject* root, float hiddenY, float seconds, float delay);

}  // namespace ItemRow
}  // namespace mischief
