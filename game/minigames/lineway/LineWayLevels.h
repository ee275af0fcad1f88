#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/minigames/lineway/LineWayLayout.h"

namespace mischief::lineway {

// The shipped levels (assets/lineway/*.json), read, checked and solved when the kind registers
// (a bad one stops the start naming file and field), by name "lineway/<file name without
// .json>"; the first in name order is the default.
namespace LineWayLevels {
inline constexpr const char* PREFIX = "lineway/";
void LoadFolder(const std::string& dir);
LineWayLayout Read(const std::string& file, const std::string& text);
void Add(const std::string& name, LineWayLayout layout);
std::shared_ptr<const LineWayLayout> Find(const std::string& name);
// The first shipped level, or a plain one (one character, no guards) when none is loaded.
std::shared_ptr<const LineWayLayout> Default();
std::vector<std::string> Names();
}  // namespace LineWayLevels

}  // namespace mischief::lineway
