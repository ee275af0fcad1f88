/*
 * Turns a stage's index into a list position, with 0 for anything outside the list; a count of 0
 * also yields 0, so callers must rule out an empty list first, as ShowVariant does.
 */
#include "game/core/Variants.h"

#include <string>

#include "engine/scene/Log.h"

namespace mischief {

size_t PickVariant(int index, size_t count, std::string_view kind, std::string_view field) {
  if (index >= 0 && static_cast<size_t>(index) < count) return static_cast<size_t>(index);
  eng::LogLine(std::string(kind) + ": " + std::string(field) + " " + std::to_string(index) +
               " out of range; using 0");
  return 0;
}

}  // namespace mischief
