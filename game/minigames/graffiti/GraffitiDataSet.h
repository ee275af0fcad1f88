#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::graffiti {

inline constexpr int OWNER_VARIANTS = 3;

// One graffiti stage: the graffiti set to spray ("Graffiti/<Set>", a registered template of
// pieces) and which owner variant guards the car.
struct GraffitiDataSet {
  AssetRef GraffitiData;
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("GraffitiData", GraffitiData, dataset::REQUIRED),
        v("TargetIndex", TargetIndex, dataset::REQUIRED);
  }
  void Check(const Where& w) const;
};

}  // namespace mischief::graffiti
