#include "game/minigames/exitfromroom/RegisterExitFromRoom.h"

#include <memory>

#include "engine/scene/Templates.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/core/GameContent.h"
#include "game/core/KindRegistry.h"
#include "game/minigames/exitfromroom/ExitFromRoomAutoplay.h"
#include "game/minigames/exitfromroom/ExitFromRoomStageManager.h"
#include "game/minigames/exitfromroom/ExitFromRoomTemplate.h"
#include "game/minigames/exitfromroom/RoomRegistry.h"

namespace mischief {

void RegisterExitFromRoom() {
  using namespace exitfromroom;
  // Every shipped room is read and checked now: a bad one stops the start with its file and
  // field named (RoomLayoutError).
  RoomRegistry::LoadFolder(GameContent::AssetsDirectory() + "/rooms");
  KindRegistry::Add({StageType::ExitFromRoom, [](eng::GameObject& parent) {
                       eng::GameObject& go =
                           eng::GameObject::Create("ExitFromRoomStageManager", &parent.transform());
                       go.AddComponent<ExitFromRoomStageManager>().stageData =
                           eng::Resources::Load(TEMPLATE_PATH);
                     }});
  AutoplayRegistry::Register("ExitFromRoom",
                             [] { return std::make_unique<ExitFromRoomAutoplay>(); });
}

}  // namespace mischief
