#include "game/minigames/printer/RegisterPrinter.h"

#include <memory>

#include "engine/scene/Templates.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/core/KindRegistry.h"
#include "game/minigames/printer/PrinterAutoplay.h"
#include "game/minigames/printer/PrinterStageManager.h"
#include "game/minigames/printer/PrinterTemplate.h"

namespace mischief {

void RegisterPrinter() {
  using namespace printer;
  eng::Resources::Register(TEMPLATE_PATH,
                           []() -> eng::GameObject& { return BuildPrinterTemplate(); });
  KindRegistry::Add({StageType::Printer, [](eng::GameObject& parent) {
                       eng::GameObject& go =
                           eng::GameObject::Create("PrinterStageManager", &parent.transform());
                       go.AddComponent<PrinterStageManager>().stageData =
                           eng::Resources::Load(TEMPLATE_PATH);
                     }});
  AutoplayRegistry::Register("Printer", [] { return std::make_unique<PrinterAutoplay>(); });
}

}  // namespace mischief
