#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/minigames/pipe/PipeLayout.h"

namespace mischief::pipe {

// The shipped pipe levels (assets/pipe/*.json), read, checked and solved when the kind registers
// (a bad one stops the start naming file and field), by name "pipe/<file name without
// .json>"; the first in name order is the default.
namespace PipeLevels {
inline constexpr const char* PREFIX = "pipe/";
void LoadFolder(const std::string& dir);
PipeLayout Read(const std::string& file, const std::string& text);
void Add(const std::string& name, PipeLayout layout);
std::shared_ptr<const PipeLayout> Find(const std::string& name);
// The first shipped level, or a plain one (the start's end onto the shower or a drain) when
// none is loaded.
std::shared_ptr<const PipeLayout> Default();
std::vector<std::string> Names();
}  // namespace PipeLevels

}  // namespace mischief::pipe
