#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::smashhead {

// How many victims the template carries: TargetIndex picks one.
inline constexpr int VICTIM_COUNT = 3;

// One smash-head stage: TargetIndex picks the victim walking by.
struct SmashHeadDataSet {
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("TargetIndex", TargetIndex, dataset::REQUIRED);
  }
  void Check(const Where& w) const { CheckIndex(TargetIndex, VICTIM_COUNT, w.At("TargetIndex")); }
};

}  // namespace mischief::smashhead
