/*
 * Turns hands into names and back and tests whether a value is one of the three. The names
 * accepted by Read are the ones NameOf gives, so a hand written out by name can be read again.
 */
#include "game/minigames/baseballfist/BaseBallFistItemType.h"

namespace mischief::baseballfist {

std::string_view NameOf(BaseBallFistItemType type) {
  switch (type) {
    case BaseBallFistItemType::Rock:
      return "Rock";
    case BaseBallFistItemType::Paper:
      return "Paper";
    case BaseBallFistItemType::Scissor:
      return "Scissor";
  }
  return "?";
}

bool IsValid(BaseBallFistItemType type) {
  // Compared as an int so that negative values are caught too.
  const int v = static_cast<int>(type);
  return v >= 0 && v < ITEM_TYPE_COUNT;
}

void Read(const json& j, BaseBallFistItemType& out, const Where& w) {
  ReadName(j, out,
           {{"Rock", BaseBallFistItemType::Rock},
            {"Paper", BaseBallFistItemType::Paper},
            {"Scissor", BaseBallFistItemType::Scissor}},
           w);
}

}  // namespace mischief::baseballfist
