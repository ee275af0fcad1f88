#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::harassmentrun {

inline constexpr int VICTIM_COUNT = 3;
inline constexpr int RIDER_COUNT = 3;

// One harassment-run stage: the victim waiting at the road's end, whether the rider's own body
// rides on the stack, and which rider.
struct HarassmentPrankDataSet {
  int TargetIndex = 0;
  bool isShowPlayer = true;
  int PlayerIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("TargetIndex", TargetIndex, dataset::OPTIONAL),
        v("isShowPlayer", isShowPlayer, dataset::OPTIONAL),
        v("PlayerIndex", PlayerIndex, dataset::OPTIONAL);
  }
  void Check(const Where& w) const {
    CheckIndex(TargetIndex, VICTIM_COUNT, w.At("TargetIndex"));
    CheckIndex(PlayerIndex, RIDER_COUNT, w.At("PlayerIndex"));
  }
};

}  // namespace mischief::harassmentrun
