#pragma once
#include <optional>
#include <string_view>

#include "game/content/AnimalModel.h"

namespace mischief::exitfromroom {

// The creatures of the escape room: the shared animal models' kinds.
using AnimalType = AnimalKind;
inline constexpr int ANIMAL_TYPE_COUNT = ANIMAL_KIND_COUNT;

const char* AnimalTypeName(AnimalType t);
std::optional<AnimalType> ParseAnimalType(std::string_view name);

}  // namespace mischief::exitfromroom
