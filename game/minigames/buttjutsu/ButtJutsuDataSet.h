#pragma once
#include "game/content/ActionCast.h"
#include "game/core/DataSetReader.h"

namespace mischief::buttjutsu {

// One butt-jutsu stage: TargetIndex picks the victim, PlayerIndex the prankster (the street
// pranks' cast, ActionCast).
struct ButtJutsuDataSet {
  int TargetIndex = 0;
  int PlayerIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("TargetIndex", TargetIndex, dataset::REQUIRED),
        v("PlayerIndex", PlayerIndex, dataset::REQUIRED);
  }
  void Check(const Where& w) const {
    CheckIndex(TargetIndex, ActionCast::VICTIM_COUNT, w.At("TargetIndex"));
    CheckIndex(PlayerIndex, ActionCast::PRANKSTER_COUNT, w.At("PlayerIndex"));
  }
};

}  // namespace mischief::buttjutsu
