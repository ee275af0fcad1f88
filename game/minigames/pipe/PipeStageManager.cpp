#include "game/minigames/pipe/PipeStageManager.h"

#include "game/minigames/pipe/PipeTemplate.h"

namespace mischief::pipe {

// Built as a template copy, so its components are created once it all stands.
eng::GameObject* PipeStageManager::InitStage(const DataSet& data) {
  const PipeLayout* level = Level();
  if (!level) return nullptr;
  eng::GameObject& root = eng::Template("Pipe/Level", [level]() -> eng::GameObject& {
                            return BuildPipeStage(*level);
                          }).Instantiate();
  if (auto* game = root.GetComponent<PipeGameManager>()) game->Init(data);
  return &root;
}

}  // namespace mischief::pipe
