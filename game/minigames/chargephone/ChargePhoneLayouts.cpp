#include "game/minigames/chargephone/ChargePhoneLayouts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace mischief::chargephone::ChargePhoneLayouts {

namespace {
struct Store {
  std::map<std::string, ChargePhoneLayout> layouts;
  std::vector<std::string> order;
};
Store& All() {
  static Store store;
  return store;
}

ChargePhoneLayout Read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file, -1, "", "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  json root;
  try {
    root = json::parse(text.str());
  } catch (const json::exception& e) {
    throw DataError(file, -1, "", std::string("not valid JSON: ") + e.what());
  }
  ChargePhoneLayout layout;
  ReadRecord(&root, layout, Where{file, -1, ""});
  return layout;
}
}  // namespace

void LoadFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  if (ec || files.empty()) throw DataError(dir, -1, "", "holds no table layouts (*.json)");
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) Register(PREFIX + f.stem().string(), Read(f.string()));
}

void Register(const std::string& name, const ChargePhoneLayout& layout) {
  Store& s = All();
  if (!s.layouts.count(name)) s.order.push_back(name);
  s.layouts[name] = layout;
}

const ChargePhoneLayout* Find(const std::string& name) {
  auto it = All().layouts.find(name);
  return it == All().layouts.end() ? nullptr : &it->second;
}

const ChargePhoneLayout& Default() {
  static const ChargePhoneLayout BUILT_IN{};
  const Store& s = All();
  return s.order.empty() ? BUILT_IN : s.layouts.at(s.order.front());
}

std::vector<std::string> Names() {
  return All().order;
}

void Clear() {
  All() = Store{};
}

}  // namespace mischief::chargephone::ChargePhoneLayouts
