#include "game/minigames/destroypaidbills/BillsLayout.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace mischief::destroypaidbills {

void StackDef::Check(const Where& w) const {
  if (paperQuantity < 0 || paperQuantity > 60) w.At("paperQuantity").Fail("must be 0 to 60");
  if (!(distanceEachPaper > 0.0f && distanceEachPaper <= 0.5f))
    w.At("distanceEachPaper").Fail("must be greater than 0 and at most 0.5");
  if (distanceBetweenCutterAndTopPaper < 0 || distanceBetweenCutterAndTopPaper > 5)
    w.At("distanceBetweenCutterAndTopPaper").Fail("must be 0 to 5");
  if (!(gapBefore >= 0.0f && gapBefore <= 20.0f)) w.At("gapBefore").Fail("must be 0 to 20");
  CheckNotEmpty(looks.size(), w.At("looks"));
  for (size_t i = 0; i < looks.size(); ++i) CheckIndex(looks[i], BILL_LOOKS, w.At("looks").At(i));
}

void BillsLayout::Check(const Where& w) const {
  if (stacks.size() < 2 || stacks.size() > 4) w.At("stacks").Fail("must hold 2 to 4 stacks");
}

namespace BillsLayouts {
namespace {
std::map<std::string, std::shared_ptr<const BillsLayout>>& All() {
  static std::map<std::string, std::shared_ptr<const BillsLayout>> layouts;
  return layouts;
}
std::string& First() {
  static std::string first;
  return first;
}
}  // namespace

BillsLayout Read(const std::string& file, const std::string& text) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    throw DataError(file, -1, "", std::string("not valid JSON: ") + e.what());
  }
  BillsLayout layout;
  ReadRecord(&root, layout, Where{file, -1, ""});
  return layout;
}

void LoadFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  if (ec || files.empty()) throw DataError(dir, -1, "", "no shredder layouts here");
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const std::string name = PREFIX + f.stem().string();
    All()[name] = std::make_shared<const BillsLayout>(Read(f.string(), s.str()));
    if (First().empty()) First() = name;
  }
}

std::shared_ptr<const BillsLayout> Find(const std::string& name) {
  auto it = All().find(name);
  return it == All().end() ? nullptr : it->second;
}

std::shared_ptr<const BillsLayout> Default() {
  static const auto fallback = [] {
    BillsLayout l;
    l.stacks = {StackDef{12, 0.1f, 1, 0.0f, {0, 1}}, StackDef{12, 0.1f, 1, 4.0f, {1, 2}}};
    return std::make_shared<const BillsLayout>(l);
  }();
  auto first = Find(First());
  return first ? first : fallback;
}

}  // namespace BillsLayouts
}  // namespace mischief::destroypaidbills
