#include "game/core/GameContent.h"
#include "game/core/KindKit.h"
#include "game/minigames/pipe/PipeAutoplay.h"
#include "game/minigames/pipe/PipeLevels.h"
#include "game/minigames/pipe/PipeStageManager.h"
#include "game/minigames/pipe/PipeTemplate.h"

namespace mischief::pipe {
namespace {
// Every shipped level is read, checked and solved now: a bad one stops the start naming its
// file and field.
void LoadLevels() {
  PipeLevels::LoadFolder(GameContent::AssetsDirectory() + "/pipe");
}
eng::GameObject& BuildDefaultStage() {
  return BuildPipeStage(*PipeLevels::Default());
}
}  // namespace
}  // namespace mischief::pipe

MISCHIEF_KIND(Pipe, pipe::PipeStageManager, &pipe::BuildDefaultStage, pipe::PipeAutoplay,
              .setup = &pipe::LoadLevels);
