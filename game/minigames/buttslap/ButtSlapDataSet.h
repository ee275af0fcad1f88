#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::buttslap {

// One butt-slap stage: TargetIndex picks the victim, PlayerIndex the player's character.
struct ButtSlapDataSet {
  int TargetIndex = 0;
  int PlayerIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("TargetIndex", TargetIndex, dataset::REQUIRED),
        v("PlayerIndex", PlayerIndex, dataset::REQUIRED);
  }
};

}  // namespace mischief::buttslap
