#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::tietobed {

// How many sleeping victims the template carries: TargetIndex picks one.
inline constexpr int VICTIM_COUNT = 3;

// One tie-to-bed stage: TargetIndex picks the victim in the bed.
struct TieToBedDataSet {
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("TargetIndex", TargetIndex, dataset::REQUIRED);
  }
  void Check(const Where& w) const { CheckIndex(TargetIndex, VICTIM_COUNT, w.At("TargetIndex")); }
};

}  // namespace mischief::tietobed
