#include "game/minigames/chatprank/ChatScripts.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "game/core/DataFiles.h"
#include "game/core/DataSetReader.h"
#include "game/minigames/chatprank/ChatScriptLoader.h"

namespace mischief::chatprank::ChatScripts {
namespace {
std::map<std::string, std::shared_ptr<const ChatScript>>& All() {
  static std::map<std::string, std::shared_ptr<const ChatScript>> scripts;
  return scripts;
}
}  // namespace

void LoadFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  for (const std::string& f : DataFilesIn(dir, "chat scripts"))
    Add(PREFIX + fs::path(f).filename().string(), LoadChatScriptFile(f));
}

void Add(const std::string& name, std::shared_ptr<const ChatScript> script) {
  All()[name] = std::move(script);
}

std::shared_ptr<const ChatScript> Find(const std::string& name) {
  auto it = All().find(name);
  return it == All().end() ? nullptr : it->second;
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& [name, script] : All()) names.push_back(name);
  return names;
}

}  // namespace mischief::chatprank::ChatScripts
