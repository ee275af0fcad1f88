#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::prankcoffee {

// How many victims the template carries (TargetIndex's range).
inline constexpr int VICTIM_COUNT = 3;

// One prank-coffee stage: which victim sits at the table.
struct PrankCoffeeDataSet {
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("TargetIndex", TargetIndex, dataset::OPTIONAL);
  }
  void Check(const Where& w) const { CheckIndex(TargetIndex, VICTIM_COUNT, w.At("TargetIndex")); }
};

}  // namespace mischief::prankcoffee
