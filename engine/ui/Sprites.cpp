/*
 * Keeps sprite factories by path and runs each one on the first Load of its path, handing out the
 * kept result afterwards.
 */
#include "engine/ui/Sprites.h"

#include <map>
#include <optional>

namespace eng::Sprites {

namespace {
struct Entry {
  Factory make;
  std::optional<Sprite> made;
};
std::map<std::string, Entry>& Store() {
  static std::map<std::string, Entry> store;
  return store;
}
}  // namespace

void Register(const std::string& path, Factory make) {
  Store()[path] = Entry{std::move(make), std::nullopt};
}

bool Has(const std::string& path) {
  return Store().count(path) != 0;
}

Sprite Load(const std::string& path) {
  auto it = Store().find(path);
  // An empty factory counts as nothing stored, since calling an empty std::function throws.
  if (it == Store().end() || !it->second.make) return {};
  // The optional marks that the factory has run, so even an empty sprite is not made again.
  if (!it->second.made) it->second.made = it->second.make();
  return *it->second.made;
}

std::vector<std::string> Paths() {
  std::vector<std::string> out;
  for (const auto& [path, entry] : Store()) out.push_back(path);
  return out;
}

}  // namespace eng::Sprites
