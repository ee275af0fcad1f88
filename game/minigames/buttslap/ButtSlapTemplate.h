#pragma once
#include "engine/scene/GameObject.h"
#include "game/content/ActionCast.h"

namespace mischief::buttslap {

// The kind's template in the resources store.
inline constexpr const char* TEMPLATE_PATH = "minigames/ButtSlap";
// How many victim and player variants the template carries (the DataSet's index ranges).
inline constexpr int VICTIM_VARIANTS = ActionCast::VICTIM_COUNT;
inline constexpr int PLAYER_VARIANTS = ActionCast::PRANKSTER_COUNT;

// Builds the butt-slap stage: the scrolling street, the victim and player variants, the two
// camera views, the impact burst, the timing gauge and the tap hint, wired into a
// ButtSlapGameManager on the returned root.
eng::GameObject& BuildButtSlapTemplate();

}  // namespace mischief::buttslap
