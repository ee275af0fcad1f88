#include "game/minigames/buttslap/RegisterButtSlap.h"

#include <memory>

#include "engine/scene/Templates.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/core/KindRegistry.h"
#include "game/minigames/buttslap/ButtSlapAutoplay.h"
#include "game/minigames/buttslap/ButtSlapStageManager.h"
#include "game/minigames/buttslap/ButtSlapTemplate.h"

namespace mischief {

void RegisterButtSlap() {
  using namespace buttslap;
  eng::Resources::Register(TEMPLATE_PATH, &BuildButtSlapTemplate);
  KindRegistry::Add({StageType::ButtSlap, [](eng::GameObject& parent) {
                       eng::GameObject& go =
                           eng::GameObject::Create("ButtSlapStageManager", &parent.transform());
                       go.AddComponent<ButtSlapStageManager>().stageData =
                           eng::Resources::Load(TEMPLATE_PATH);
                     }});
  AutoplayRegistry::Register("ButtSlap", [] { return std::make_unique<ButtSlapAutoplay>(); });
}

}  // namespace mischief
