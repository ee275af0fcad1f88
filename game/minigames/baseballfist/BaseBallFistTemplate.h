#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/DataSetReader.h"
#include "game/minigames/baseballfist/BaseBallFistItemType.h"

namespace mischief::baseballfist {

// The template's own rival script, played when an entry gives none.
const std::vector<BaseBallFistItemType>& TemplateRivalMoves();
// A rival script the duel can play: not empty, every value a hand; else a DataError at `where`.
void CheckRivalMoves(const std::vector<BaseBallFistItemType>& moves, const Where& where);
// Checked as the kind registers: the template's own script (CheckRivalMoves), so a bad one stops
// the start.
void CheckTemplate();

// Builds the baseball-fist stage: the game-show stage, the player and the three rivals, each with
// three sets of clothes and the three hand props, the three hands of the menu, the item menu,
// the health, hands and outcome shown on screen, and the camera, wired into a
// BaseBallFistGameManager on the returned root.
eng::GameObject& BuildBaseBallFistTemplate();

}  // namespace mischief::baseballfist
