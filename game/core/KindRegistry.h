#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/DataSetReader.h"
#include "game/core/StageData.h"

namespace mischief {

// The mini-game kinds this build contains. Each kind registers once at start, through
// RegisterKind (KindKit.h): everything the game needs of a kind is derived from that one
// declaration. The catalogue accepts entries only for registered kinds.
struct KindModule {
  StageType type;
  std::string name;  // "ButtSlap": the kind's name in the catalogue, logs and the bot registry
  std::type_index gameManager = typeid(void);
  // Reads and checks an entry's data set (null: the entry has none) into the kind's record.
  std::function<std::shared_ptr<const void>(const json* dataSet, const Where& where)> readDataSet;
  const std::type_info* dataSetType = &typeid(void);
  // Adds the kind's stage manager (with its template) under `parent` of a fresh game scene.
  std::function<void(eng::GameObject& parent)> addStageManager;
  // Game seconds a bot may take to finish one level before the level counts as stuck.
  float timeBudget = 90.0f;
};

namespace KindRegistry {
void Add(KindModule module);
const std::vector<KindModule>& All();
bool Exists(StageType type);
const KindModule* Find(StageType type);
// The kind whose game manager is of `managerType` (the dynamic type of a running manager).
const KindModule* FindByManager(std::type_index managerType);
void Clear();  // tests; the kinds' layouts go too
}  // namespace KindRegistry

}  // namespace mischief
