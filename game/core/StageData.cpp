/*
 * Converts stage kinds to names and back through one table, generated from the same list as the
 * enumeration, so a kind's value is its index.
 */
#include "game/core/StageData.h"

#include <array>

namespace mischief {
namespace {
constexpr std::array<std::string_view, StageData::KIND_COUNT> NAMES = {
#define MISCHIEF_STAGE_NAME(kind, prop) #kind,
    MISCHIEF_STAGE_KINDS(MISCHIEF_STAGE_NAME)
#undef MISCHIEF_STAGE_NAME
};
}  // namespace

std::string_view StageTypeName(StageType type) {
  auto i = static_cast<int32_t>(type);
  // Values such as -1 or 34 can come from a cast and would index outside the table.
  return i >= 0 && i < StageData::KIND_COUNT ? NAMES[static_cast<size_t>(i)] : std::string_view{};
}

std::optional<StageType> ParseStageType(std::string_view name) {
  for (size_t i = 0; i < NAMES.size(); ++i)
    if (NAMES[i] == name) return static_cast<StageType>(i);
  return std::nullopt;
}

}  // namespace mischief
