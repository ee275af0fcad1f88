#include "game/minigames/pullthepin/PullThePinStageManager.h"

#include "game/minigames/pullthepin/PullThePinTemplate.h"

namespace mischief::pullthepin {

// Built as a template copy, so its components are created once it all stands.
eng::GameObject* PullThePinStageManager::InitStage(const DataSet& data) {
  const PullThePinLayout* board = Level();
  if (!board) return nullptr;
  eng::GameObject& root = eng::Template("PullThePin/Level", [board]() -> eng::GameObject& {
                            return BuildPullThePinStage(*board);
                          }).Instantiate();
  if (auto* game = root.GetComponent<PullThePinGameManager>()) game->Init(data);
  return &root;
}

}  // namespace mischief::pullthepin
