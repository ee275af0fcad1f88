#pragma once
#include <vector>

#include "game/core/DataSetReader.h"

namespace mischief::dighole {

// One dig-hole stage: TargetIndex picks the victim; prankItems the bar's item templates (empty
// keeps the manager's own list).
struct DigHoleDataSet {
  std::vector<AssetRef> prankItems;
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("prankItems", prankItems, dataset::OPTIONAL),
        v("TargetIndex", TargetIndex, dataset::REQUIRED);
  }
};

}  // namespace mischief::dighole
