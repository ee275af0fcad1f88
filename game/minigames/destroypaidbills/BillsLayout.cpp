#include "game/minigames/destroypaidbills/BillsLayout.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "game/core/DataFiles.h"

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
  const json root = ParseDataFile(file, text);
  BillsLayout layout;
  ReadRecord(&root, layout, Where{file, -1, ""});
  return layout;
}

void LoadFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  for (const std::string& f : DataFilesIn(dir, "shredder layouts")) {
    const std::string name = PREFIX + fs::path(f).stem().string();
    All()[name] = std::make_shared<const BillsLayout>(Read(f, ReadDataFile(f)));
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
