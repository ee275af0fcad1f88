#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::facepaint {

// How many sleeping victims the template carries (TargetIndex's range).
inline constexpr int VICTIM_COUNT = 3;

// One face-paint stage: which victim sleeps in the bed.
struct FacePaintDataSet {
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("TargetIndex", TargetIndex, dataset::OPTIONAL);
  }
  void Check(const Where& w) const { CheckIndex(TargetIndex, VICTIM_COUNT, w.At("TargetIndex")); }
};

}  // namespace mischief::facepaint
