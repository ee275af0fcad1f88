#pragma once
#include <string_view>

#include "game/core/DataSetReader.h"

namespace mischief::baseballfist {

// The three hands of the duel, in menu order (the value indexes the manager's items).
enum class BaseBallFistItemType { Rock = 0, Paper = 1, Scissor = 2 };
inline constexpr int ITEM_TYPE_COUNT = 3;

// "Rock", "Paper", "Scissor"; "?" for a value outside the three.
std::string_view NameOf(BaseBallFistItemType type);
// Whether the value is one of the three (a list made in code may hold any int).
bool IsValid(BaseBallFistItemType type);

// A hand in data is its name: "Rock", "Paper" or "Scissor".
void Read(const json& j, BaseBallFistItemType& out, const Where& w);

}  // namespace mischief::baseballfist
