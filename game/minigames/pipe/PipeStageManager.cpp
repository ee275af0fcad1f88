#include "game/minigames/pipe/PipeStageManager.h"

#include "engine/scene/Log.h"
#include "game/minigames/pipe/PipeLevels.h"
#include "game/minigames/pipe/PipeTemplate.h"

namespace mischief::pipe {

// Built as a template copy, so its components are created once it all stands.
eng::GameObject* PipeStageManager::InitStage(const DataSet& data) {
  std::shared_ptr<const PipeLayout> level =
      Level().IsSet() ? PipeLevels::Find(Level().path) : PipeLevels::Default();
  if (!level) {
    eng::LogLine("Pipe: no level " + Level().path + "; playing the first");
    level = PipeLevels::Default();
  }
  eng::GameObject& root = eng::Template("Pipe/" + Level().path, [level]() -> eng::GameObject& {
                            return BuildPipeStage(*level);
                          }).Instantiate();
  if (auto* game = root.GetComponent<PipeGameManager>()) game->Init(data);
  return &root;
}

}  // namespace mischief::pipe
