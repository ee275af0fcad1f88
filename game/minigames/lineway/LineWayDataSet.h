#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::lineway {

// A line-way entry has no fields of its own: the level it plays is the layout its "level"
// names (assets/lineway/), else the first.
struct LineWayDataSet {
  template <class V>
  void Visit(V&&) {}
};

}  // namespace mischief::lineway
