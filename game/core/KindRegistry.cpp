#include "game/core/KindRegistry.h"

#include <algorithm>

namespace mischief::KindRegistry {
namespace {
std::vector<KindModule>& Modules() {
  static std::vector<KindModule> modules;
  return modules;
}
}  // namespace

void Add(KindModule module) {
  auto& modules = Modules();
  std::erase_if(modules, [&](const KindModule& m) { return m.type == module.type; });
  modules.push_back(std::move(module));
}

const std::vector<KindModule>& All() { return Modules(); }

bool Exists(StageType type) {
  const auto& modules = Modules();
  return std::any_of(modules.begin(), modules.end(),
                     [type](const KindModule& m) { return m.type == type; });
}

void Clear() { Modules().clear(); }

}  // namespace mischief::KindRegistry
