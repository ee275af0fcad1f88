#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::pipe {

// How many rivals the stage prepares (TargetIndex picks one).
inline constexpr int PIPE_RIVALS = 3;

// One pipe stage: TargetIndex picks the rival who gets soaked; the pipes are the layout the
// entry's "level" names (assets/pipe/), else the first.
struct PipeDataSet {
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("TargetIndex", TargetIndex, dataset::REQUIRED);
  }
  void Check(const Where& w) const { CheckIndex(TargetIndex, PIPE_RIVALS, w.At("TargetIndex")); }
};

}  // namespace mischief::pipe
