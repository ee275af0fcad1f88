/*
 * Keeps the loaded pipe levels in one map from name to layout. LoadFolder passes the text of each
 * .json file through Read and stores the result with Add; Find, Default and Names then look into
 * the map. Layouts are handed out as shared pointers to const, so a holder keeps its level even if
 * Add later replaces that name.
 */
#include "game/minigames/pipe/PipeLevels.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "game/core/DataSetReader.h"

namespace mischief::pipe::PipeLevels {

namespace {
// A local static is built on first use, so the map is ready even when called during the start-up
// of other static objects.
std::map<std::string, std::shared_ptr<const PipeLayout>>& All() {
  static std::map<std::string, std::shared_ptr<const PipeLayout>> levels;
  return levels;
}
}  // namespace

PipeLayout Read(const std::string& file, const std::string& text) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    // Parse errors are rethrown as DataError, so callers learn the file and handle one type for
    // bad data.
    throw DataError(file, -1, "", std::string("not valid JSON: ") + e.what());
  }
  PipeLayout layout;
  ReadRecord(&root, layout, Where{file, -1, ""});
  return layout;
}

void LoadFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  // With an error code, a folder that cannot be opened gives an empty loop instead of an
  // exception, and ends in the same DataError as a folder without levels.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  if (ec || files.empty()) throw DataError(dir, -1, "", "no pipe levels here");
  // Directory order is unspecified; sorting makes the first bad file reported the same on each
  // run.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    std::ifstream in(f, std::ios::binary);
    if (!in) throw DataError(f.string(), -1, "", "cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    // A file named 03.json is stored as pipe/03.
    Add(PREFIX + f.stem().string(), Read(f.string(), s.str()));
  }
}

void Add(const std::string& name, PipeLayout layout) {
  All()[name] = std::make_shared<const PipeLayout>(std::move(layout));
}

std::shared_ptr<const PipeLayout> Find(const std::string& name) {
  auto it = All().find(name);
  return it == All().end() ? nullptr : it->second;
}

// The built-in level is not put in the map, so Find and Names do not know it. Map order compares
// text, not numbers: pipe/10 comes before pipe/2.
std::shared_ptr<const PipeLayout> Default() {
  static const auto plain = [] {
    PipeLayout l;
    l.start.pivot = WallPoint::At({-1.0f, 6.0f});
    l.start.length = 1.6f;
    PipePiece shower, drain;
    shower.socket = WallPoint::At({0.0f, 5.0f});
    shower.outlet = WallPoint::At({1.6f, 2.6f});
    shower.final = true;
    drain.socket = WallPoint::At({-2.2f, 5.0f});
    drain.outlet = WallPoint::At({-2.2f, 2.6f});
    l.pieces = {shower, drain};
    return std::make_shared<const PipeLayout>(l);
  }();
  return All().empty() ? plain : All().begin()->second;
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& [name, level] : All()) names.push_back(name);
  return names;
}

}  // namespace mischief::pipe::PipeLevels
