/*
 * Keeps line-way layouts in one map keyed by name. LoadFolder turns each .json file's text into a
 * layout through Read and stores it through Add; Find and Default then hand out shared pointers to
 * const copies, so a layout in use survives being replaced in the map.
 */
#include "game/minigames/lineway/LineWayLevels.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "game/core/DataSetReader.h"

namespace mischief::lineway::LineWayLevels {

namespace {
std::map<std::string, std::shared_ptr<const LineWayLayout>>& All() {
  static std::map<std::string, std::shared_ptr<const LineWayLayout>> levels;
  return levels;
}
}  // namespace

LineWayLayout Read(const std::string& file, const std::string& text) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    throw DataError(file, -1, "", std::string("not valid JSON: ") + e.what());
  }
  LineWayLayout layout;
  ReadRecord(&root, layout, Where{file, -1, ""});
  return layout;
}

void LoadFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  // A folder that cannot be opened sets ec and leaves the list empty, so it ends in the same error
  // as one without .json files.
  if (ec || files.empty()) throw DataError(dir, -1, "", "no line-way levels here");
  // Directory order is unspecified; sorting makes the first bad file reported the same on each
  // run.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    std::ifstream in(f, std::ios::binary);
    if (!in) throw DataError(f.string(), -1, "", "cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    Add(PREFIX + f.stem().string(), Read(f.string(), s.str()));
  }
}

void Add(const std::string& name, LineWayLayout layout) {
  All()[name] = std::make_shared<const LineWayLayout>(std::move(layout));
}

std::shared_ptr<const LineWayLayout> Find(const std::string& name) {
  auto it = All().find(name);
  return it == All().end() ? nullptr : it->second;
}

// The plain level is built once and stays out of the map, so Find and Names do not know it.
std::shared_ptr<const LineWayLayout> Default() {
  static const auto plain = [] {
    LineWayLayout l;
    l.area.size = {6.0f, 9.0f};
    l.sets.push_back({{0.0f, -3.0f}, 0.5f, {0.0f, 3.0f}, 0.7f});
    return std::make_shared<const LineWayLayout>(l);
  }();
  return All().empty() ? plain : All().begin()->second;
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& [name, level] : All()) names.push_back(name);
  return names;
}

}  // namespace mischief::lineway::LineWayLevels
