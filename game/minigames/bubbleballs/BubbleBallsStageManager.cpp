#include "game/minigames/bubbleballs/BubbleBallsStageManager.h"

#include "game/minigames/bubbleballs/BubbleBallsTemplate.h"

namespace mischief::bubbleballs {

// Built as a template copy, so its components are created once it all stands.
eng::GameObject* BubbleBallsStageManager::InitStage(const DataSet& data) {
  const BubbleBallsLayout* board = Level();
  if (!board) return nullptr;
  eng::GameObject& root = eng::Template("BubbleBalls/Level", [board]() -> eng::GameObject& {
                            return BuildBubbleBallsStage(*board);
                          }).Instantiate();
  if (auto* game = root.GetComponent<BubbleBallsGameManager>()) game->Init(data);
  return &root;
}

}  // namespace mischief::bubbleballs
