#include "game/minigames/lineway/LineWayStageManager.h"

#include "game/minigames/lineway/LineWayTemplate.h"

namespace mischief::lineway {

// The level is built as a template copy, so its components are created once it all stands and
// see each other.
eng::GameObject* LineWayStageManager::InitStage(const DataSet&) {
  const LineWayLayout* level = Level();
  if (!level) return nullptr;
  return &eng::Template("LineWay/Level", [level]() -> eng::GameObject& {
            return BuildLineWayStage(*level);
          }).Instantiate();
}

}  // namespace mischief::lineway
