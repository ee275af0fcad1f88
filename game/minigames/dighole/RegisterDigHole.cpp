#include "game/minigames/dighole/RegisterDigHole.h"

#include <memory>

#include "engine/scene/Templates.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/core/KindRegistry.h"
#include "game/minigames/dighole/DigHoleAutoplay.h"
#include "game/minigames/dighole/DigHoleItems.h"
#include "game/minigames/dighole/DigHoleStageManager.h"
#include "game/minigames/dighole/DigHoleTemplate.h"

namespace mischief {

void RegisterDigHole() {
  using namespace dighole;
  DigHoleItems::Register();
  eng::Resources::Register(TEMPLATE_PATH, &BuildDigHoleTemplate);
  KindRegistry::Add({StageType::DigHole, [](eng::GameObject& parent) {
                       eng::GameObject& go =
                           eng::GameObject::Create("DigHoleStageManager", &parent.transform());
                       go.AddComponent<DigHoleStageManager>().stageData =
                           eng::Resources::Load(TEMPLATE_PATH);
                     }});
  AutoplayRegistry::Register("DigHole", [] { return std::make_unique<DigHoleAutoplay>(); });
}

}  // namespace mischief
