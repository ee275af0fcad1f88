#include "game/core/GameContent.h"
#include "game/core/KindKit.h"
#include "game/minigames/lineway/LineWayAutoplay.h"
#include "game/minigames/lineway/LineWayLevels.h"
#include "game/minigames/lineway/LineWayStageManager.h"
#include "game/minigames/lineway/LineWayTemplate.h"

namespace mischief::lineway {
namespace {
// Every shipped level is read, checked and solved now: a bad one stops the start naming its
// file and field.
void LoadLevels() {
  LineWayLevels::LoadFolder(GameContent::AssetsDirectory() + "/lineway");
}
eng::GameObject& BuildDefaultStage() {
  return BuildLineWayStage(*LineWayLevels::Default());
}
}  // namespace
}  // namespace mischief::lineway

MISCHIEF_KIND(LineWay, lineway::LineWayStageManager, &lineway::BuildDefaultStage,
              lineway::LineWayAutoplay, .setup = &lineway::LoadLevels);
