/*
 * Converts animal types to names and back through a single table, so both directions agree.
 */
#include "game/minigames/exitfromroom/AnimalType.h"

namespace mischief::exitfromroom {

namespace {
// Indexed by the enum's value, so the order here must follow the enum's.
constexpr const char* NAMES[ANIMAL_TYPE_COUNT] = {"Cat",     "CatB",  "Dog",     "Sheep",
                                                  "Cow",     "Pig",   "Rabbit",  "GoatA",
                                                  "AlpacaB", "Chick", "Chicken", "Duck"};
}

const char* AnimalTypeName(AnimalType t) {
  const int i = static_cast<int>(t);
  return i >= 0 && i < ANIMAL_TYPE_COUNT ? NAMES[i] : "?";
}

// The match is exact and case-sensitive; an unknown name gives nullopt.
std::optional<AnimalType> ParseAnimalType(std::string_view name) {
  for (int i = 0; i < ANIMAL_TYPE_COUNT; ++i)
    if (name == NAMES[i]) return static_cast<AnimalType>(i);
  return std::nullopt;
}

}  // namespace mischief::exitfromroom
