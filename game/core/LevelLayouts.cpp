/*
 * Stores layouts in one map by full name and keeps a second map with each kind's names in
 * registration order, because the first name is the kind's default. The stored pointers are
 * untyped, so Find compares the recorded type before it hands one out. ForStage builds on both
 * maps, which is why Clear has to empty them together.
 */
#include "game/core/LevelLayouts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "engine/scene/Log.h"
#include "game/core/GameContent.h"

namespace mischief {

std::string KindFolder(StageType kind) {
  std::string s(StageTypeName(kind));
  // tolower is undefined for negative values, and char may be signed, hence the cast to unsigned
  // char first.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

namespace LevelLayouts {
namespace {
struct Entry {
  StageType kind;
  std::shared_ptr<const void> layout;
  const std::type_info* type;
};
std::map<std::string, Entry>& All() {
  static std::map<std::string, Entry> all;
  return all;
}
// Full names per kind, in the order registered: the first is the default.
std::map<StageType, std::vector<std::string>>& Order() {
  static std::map<StageType, std::vector<std::string>> order;
  return order;
}
}  // namespace

std::string Add(StageType kind, const std::string& name, std::shared_ptr<const void> layout,
                const std::type_info& type) {
  const std::string full = KindFolder(kind) + "/" + name;
  auto [it, added] = All().insert_or_assign(full, Entry{kind, std::move(layout), &type});
  // A reused name swaps the layout but keeps its place in the order, so replacing the default
  // leaves the new layout as the default.
  if (added) Order()[kind].push_back(full);
  return full;
}

bool Exists(StageType kind, const std::string& fullName) {
  auto it = All().find(fullName);
  return it != All().end() && it->second.kind == kind;
}

std::vector<std::string> Names(StageType kind) {
  auto it = Order().find(kind);
  return it == Order().end() ? std::vector<std::string>{} : it->second;
}

const void* Find(const std::string& fullName, const std::type_info& type) {
  auto it = All().find(fullName);
  if (it == All().end() || *it->second.type != type) return nullptr;
  return it->second.layout.get();
}

const void* ForStage(StageType kind, const AssetRef& level, const std::type_info& type) {
  const std::vector<std::string> names = Names(kind);
  if (names.empty()) return nullptr;
  if (level.IsSet()) {
    // The name has to belong to this kind and its layout has to be of the requested type;
    // otherwise the default is played.
    if (Exists(kind, level.path))
      if (const void* layout = Find(level.path, type)) return layout;
    eng::LogLine(std::string(StageTypeName(kind)) + ": no layout " + level.path + "; playing " +
                 names.front());
  }
  // The default is type-checked as well, so the result can be null even when the kind has layouts.
  return Find(names.front(), type);
}

std::vector<std::string> LayoutFiles(const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  // Every *.json is a layout, whatever it is: one that is not a readable file (a directory in
  // its place) fails when it is read, naming it, instead of dropping out unseen.
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
  // This test comes before the empty one, so a missing folder is reported as such and not as a
  // folder without layouts.
  if (ec) throw DataError(dir, -1, "", "cannot be listed: " + ec.message());
  if (names.empty()) throw DataError(dir, -1, "", "holds no layouts (*.json)");
  // Directory order is unspecified, and the first name becomes the default. The sort compares
  // text, so "room10" comes before "room2".
  std::sort(names.begin(), names.end());
  return names;
}

std::string ShippedFolder(StageType kind) {
  return GameContent::AssetsDirectory() + "/" + KindFolder(kind);
}

void Clear() {
  All().clear();
  Order().clear();
}

}  // namespace LevelLayouts
}  // namespace mischief
