#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/Templates.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/core/KindRegistry.h"
#include "game/core/KindStageManager.h"

// Declaring a mini-game kind: one line in the kind's folder (its Register<Kind>.cpp),
//   MISCHIEF_KIND(ButtSlap, buttslap::ButtSlapStageManager, buttslap::BuildButtSlapTemplate,
//                 TapAutoplay);
// defines mischief::RegisterButtSlap(), which the generated kind list calls at start. From it
// come the stage manager's object name ("ButtSlapStageManager"), the template's path
// ("minigames/ButtSlap"), the manager's KindName(), the bot's registry name and the reader of
// the kind's data-set record. Options go after the strategy as designated initialisers:
//   MISCHIEF_KIND(DigHole, ..., DigHoleAutoplay, .setup = &DigHoleItems::Register);
// A kind whose stage manager names a layout record (KindStageManager's fifth argument) has its
// layouts under assets/<kind folder>/ read and checked here, before its setup.
namespace mischief {

struct KindOptions {
  // Runs before the template is registered (extra resources, content checked at start), after
  // the kind's layouts are loaded.
  std::function<void()> setup;
  // Game seconds a bot may take for one level before the watchdog calls it stuck.
  float timeBudget = 90.0f;
};

// The resources path of a kind's template: "minigames/<Kind>".
inline std::string KindTemplatePath(StageType kind) {
  return "minigames/" + std::string(StageTypeName(kind));
}

template <class StageManager, class Strategy>
void RegisterKind(eng::GameObject& (*buildTemplate)(), KindOptions options = {}) {
  using DataSet = typename StageManager::DataSet;
  constexpr StageType KIND = StageManager::KIND;
  using Layout = typename StageManager::Layout;
  if constexpr (!std::is_void_v<Layout>)
    LevelLayouts::LoadFolder<Layout>(KIND, LevelLayouts::ShippedFolder(KIND));
  if (options.setup) options.setup();
  const std::string name(StageTypeName(KIND));
  const std::string path = KindTemplatePath(KIND);
  if (buildTemplate) eng::Resources::Register(path, buildTemplate);

  KindModule m;
  m.type = KIND;
  m.name = name;
  m.gameManager = typeid(typename StageManager::GameManager);
  m.dataSetType = &typeid(DataSet);
  m.readDataSet = [](const json* set, const Where& where) -> std::shared_ptr<const void> {
    auto record = std::make_shared<DataSet>();
    ReadRecord(set, *record, where);
    return record;
  };
  m.addStageManager = [name, path](eng::GameObject& parent) {
    eng::GameObject& go = eng::GameObject::Create(name + "StageManager", &parent.transform());
    go.AddComponent<StageManager>().stageData = eng::Resources::Load(path);
  };
  m.timeBudget = options.timeBudget;
  KindRegistry::Add(std::move(m));
  AutoplayRegistry::Register(name, [] { return std::make_unique<Strategy>(); });
}

}  // namespace mischief

#define MISCHIEF_KIND(Kind, StageManager, BuildTemplate, Strategy, ...)                    \
  namespace mischief {                                                                     \
  void Register##Kind() {                                                                  \
    static_assert(StageManager::KIND == StageType::Kind, "kind and stage manager differ"); \
    RegisterKind<StageManager, Strategy>(BuildTemplate, KindOptions{__VA_ARGS__});         \
  }                                                                                        \
  }                                                                                        \
  static_assert(true)
