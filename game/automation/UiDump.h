#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Math.h"
#include "engine/ui/UiTree.h"

namespace eng {
class World;
}

namespace mischief {

// The `ui` event's element list: every visible element with name, text, x, y, w, h (reference
// space, top left, rounded to a tenth) and interactable.
nlohmann::json UiDumpElements(const std::vector<eng::UiTreeEntry>& tree);

// Where a finger presses a visible element: the centre of its on-screen rectangle, in window
// pixels. Empty when no visible element has that name.
std::optional<eng::Vec2> PressPoint(const std::vector<eng::UiTreeEntry>& tree,
                                    const std::string& name);

}  // namespace mischief
