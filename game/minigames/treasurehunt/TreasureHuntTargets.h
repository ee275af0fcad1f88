#pragma once
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace mischief::treasurehunt {

// The characters a stage may search, each a template of the resources store with its hidden
// things and its picture for the reward button. Catalogue entries name them.
namespace TreasureHuntTargets {
inline constexpr const char* TOURIST = "TreasureHunt/Targets/Tourist";
inline constexpr const char* GRANNY = "TreasureHunt/Targets/Granny";
inline constexpr const char* CHEF = "TreasureHunt/Targets/Chef";
inline constexpr const char* KID = "TreasureHunt/Targets/Kid";

// Registers the characters' templates (again: nothing new).
void Register();
const std::vector<std::string>& All();
// The layer the hidden things are on (the glass's).
int TreasureLayer();
eng::GameObject& BuildTourist();
}  // namespace TreasureHuntTargets

}  // namespace mischief::treasurehunt
