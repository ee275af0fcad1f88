#include "game/minigames/lineway/LineWayStageManager.h"

#include "engine/scene/Log.h"
#include "game/minigames/lineway/LineWayLevels.h"
#include "game/minigames/lineway/LineWayTemplate.h"

namespace mischief::lineway {

// The level is built as a template copy, so its components are created once it all stands and
// see each other.
eng::GameObject* LineWayStageManager::InitStage(const DataSet&) {
  std::shared_ptr<const LineWayLayout> level =
      Level().IsSet() ? LineWayLevels::Find(Level().path) : LineWayLevels::Default();
  if (!level) {
    eng::LogLine("LineWay: no level " + Level().path + "; playing the first");
    level = LineWayLevels::Default();
  }
  return &eng::Template("LineWay/" + Level().path, [level]() -> eng::GameObject& {
            eng::GameObject& root = BuildLineWayStage(*level);
            return root;
          }).Instantiate();
}

}  // namespace mischief::lineway
