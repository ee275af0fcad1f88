#include <map>

#include "game/automation/AutoplayStrategy.h"

namespace mischief::AutoplayRegistry {
namespace {
std::map<std::string, Factory>& Factories() {
  static std::map<std::string, Factory> factories;
  return factories;
}
}  // namespace

// An empty factory takes the name out again (tests swap strategies in and out).
void Register(const std::string& name, Factory factory) {
  if (factory)
    Factories()[name] = std::move(factory);
  else
    Factories().erase(name);
}

std::unique_ptr<AutoplayStrategy> Create(const std::string& name) {
  auto it = Factories().find(name);
  return it == Factories().end() ? nullptr : it->second();
}

bool Has(const std::string& name) {
  return Factories().count(name) != 0;
}

}  // namespace mischief::AutoplayRegistry
