#pragma once
#include <string>
#include <vector>

#include "game/core/DataSetReader.h"

namespace mischief::destroypaidbills {

inline constexpr int BILL_LOOKS = 3;

// One stack of bills as a layout gives it.
struct StackDef {
  int paperQuantity = 12;
  float distanceEachPaper = 0.1f;
  int distanceBetweenCutterAndTopPaper = 1;
  float gapBefore = 4.0f;  // free desk between this stack and the one before
  std::vector<int> looks;  // which bill looks the stack draws from
  template <class V>
  void Visit(V&& v) {
    v("paperQuantity", paperQuantity, dataset::REQUIRED),
        v("distanceEachPaper", distanceEachPaper, dataset::REQUIRED),
        v("distanceBetweenCutterAndTopPaper", distanceBetweenCutterAndTopPaper, dataset::OPTIONAL),
        v("gapBefore", gapBefore, dataset::OPTIONAL), v("looks", looks, dataset::REQUIRED);
  }
  void Check(const Where& w) const;
};

// The stacks of one shredder level, left to right: assets/destroypaidbills/<name>.json.
struct BillsLayout {
  std::vector<StackDef> stacks;
  template <class V>
  void Visit(V&& v) {
    v("stacks", stacks, dataset::REQUIRED);
  }
  void Check(const Where& w) const;
};

// The shipped layouts are the kind's level layouts (LevelLayouts.h): assets/destroypaidbills/,
// read and checked when the kind registers, named "destroypaidbills/<file name without .json>".
namespace BillsLayouts {
BillsLayout Read(const std::string& file, const std::string& text);
const BillsLayout* Find(const std::string& name);
// Two small stacks, for a stage when no layout is loaded.
const BillsLayout& Fallback();
}  // namespace BillsLayouts

}  // namespace mischief::destroypaidbills
