/*
 * Keeps one registry of conversations for the whole program. LoadFolder lists a folder, has
 * LoadChatScriptFile read and check the scripts, and passes them to Add; Find and Names look into
 * the same map.
 */
#include "game/minigames/chatprank/ChatScripts.h"

#include <algorithm>
#include <filesystem>
#include <map>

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
  std::vector<fs::path> files;
  std::error_code ec;
  // Every *.json is a script, whatever it is: one that is not a readable file fails naming it.
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".json") files.push_back(e.path());
  // On an error the iterator is constructed at its end, so the loop adds nothing and the error is
  // seen here.
  if (ec) throw DataError(dir, -1, "", "cannot list the chat scripts: " + ec.message());
  // Directory order is unspecified; sorting makes the same bad script fail first on every run.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files)
    Add(PREFIX + f.filename().string(), LoadChatScriptFile(f.string()));
}

// Replaces a script of the same name; holders of the old one keep it alive.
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
