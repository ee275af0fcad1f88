/*
 * Copies the stage and swaps in the characters before returning, ahead of DelayStartGame, which
 * reads them a frame later. Without a template it returns null; without a game manager, the plain
 * copy.
 */
#include "game/minigames/treasurehunt/TreasureHuntStageManager.h"

namespace mischief::treasurehunt {

eng::GameObject* TreasureHuntStageManager::InitStage(const TreasureHuntDataSet& data) {
  if (!stageData) return nullptr;
  eng::GameObject& root = stageData.Instantiate();
  auto* game = root.GetComponentInChildren<TreasureHuntGameManager>(true);
  if (!game) return &root;
  if (data.target.IsSet()) game->SetTarget(eng::Resources::Load(data.target.path));
  if (data.rewardedTarget.IsSet())
    game->SetRewardTarget(eng::Resources::Load(data.rewardedTarget.path));
  return &root;
}

}  // namespace mischief::treasurehunt
