#include "game/minigames/cuttheboard/CutTheBoardStageManager.h"

#include "game/minigames/cuttheboard/CutTheBoardTemplate.h"

namespace mischief::cuttheboard {

// Built as a template copy, so its components are created once it all stands.
eng::GameObject* CutTheBoardStageManager::InitStage(const DataSet& data) {
  const CutTheBoardLayout* level = Level();
  if (!level) return nullptr;
  eng::GameObject& root = eng::Template("CutTheBoard/Level", [level]() -> eng::GameObject& {
                            return BuildCutTheBoardStage(*level);
                          }).Instantiate();
  if (auto* game = root.GetComponent<CutTheBoardGameManager>()) game->Init(data);
  return &root;
}

}  // namespace mischief::cuttheboard
