#pragma once
#include <optional>
#include <string_view>

namespace mischief::exitfromroom {

// The creatures of the escape room. No rule depends on the type; it picks the look.
enum class AnimalType {
  Cat = 0,
  CatB,
  Dog,
  Sheep,
  Cow,
  Pig,
  Rabbit,
  GoatA,
  AlpacaB,
  Chick,
  Chicken,
  Duck,
};
inline constexpr int ANIMAL_TYPE_COUNT = 12;

const char* AnimalTypeName(AnimalType t);
std::optional<AnimalType> ParseAnimalType(std::string_view name);

}  // namespace mischief::exitfromroom
