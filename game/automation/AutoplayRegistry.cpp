#include <map>

#include "game/automation/AutoplayStrategy.h"

namespace mischief::AutoplayRegistry {
namespace {
std::map<std::string, Factory>& Factories() {
  static std::map<std::string, Factory> factories;
  return factories;
}
}  // namespace

void Register(const std::string& name, Factory factory) { Factories()[name] = std::move(factory); }

std::unique_ptr<AutoplayStrategy> Create(const std::string& name) {
  auto it = Factories().find(name);
  return it == Factories().end() ? nullptr : it->second();
}

bool Has(const std::string& name) { return Factories().count(name) != 0; }

}  // namespace mischief::AutoplayRegistry
