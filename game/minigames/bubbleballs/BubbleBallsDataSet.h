#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::bubbleballs {

// How many targets (the person in the tub at the bottom) a stage prepares.
inline constexpr int BUBBLE_TARGETS = 3;

// One bubble-balls stage: TargetIndex picks who sits in the tub; the balls, bubbles and walls are
// the layout the entry's "level" names (assets/bubbleballs/), else the first.
struct BubbleBallsDataSet {
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("TargetIndex", TargetIndex, dataset::REQUIRED);
  }
  void Check(const Where& w) const { CheckIndex(TargetIndex, BUBBLE_TARGETS, w.At("TargetIndex")); }
};

}  // namespace mischief::bubbleballs
