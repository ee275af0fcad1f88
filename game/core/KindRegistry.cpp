/*
 * Keeps one process-wide list of mini-game kinds in registration order and searches it from the
 * front, by stage type or by game manager type. The finders return pointers into the list's own
 * storage, so a later Add or Clear invalidates them.
 */
#include "game/core/KindRegistry.h"

#include <algorithm>

#include "game/core/LevelLayouts.h"

namespace mischief::KindRegistry {
namespace {
std::vector<KindModule>& Modules() {
  static std::vector<KindModule> modules;
  return modules;
}
}  // namespace

void Add(KindModule module) {
  auto& modules = Modules();
  // Registering a type again replaces its old entry and moves it to the end of the list.
  std::erase_if(modules, [&](const KindModule& m) { return m.type == module.type; });
  modules.push_back(std::move(module));
}

const std::vector<KindModule>& All() {
  return Modules();
}

const KindModule* Find(StageType type) {
  for (const KindModule& m : Modules())
    if (m.type == type) return &m;
  return nullptr;
}

bool Exists(StageType type) {
  return Find(type) != nullptr;
}

const KindModule* FindByManager(std::type_index managerType) {
  for (const KindModule& m : Modules())
    if (m.gameManager == managerType) return &m;
  return nullptr;
}

void Clear() {
  Modules().clear();
  LevelLayouts::Clear();  // kinds load their layouts as they register
}

}  // namespace mischief::KindRegistry
