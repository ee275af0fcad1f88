#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::runaway {

inline constexpr int CHASER_COUNT = 3;

// One run-away stage: the course is the layout the entry names ("level"); EnemyIndex picks the
// chaser.
struct RunGameDataSet {
  int EnemyIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("EnemyIndex", EnemyIndex, dataset::OPTIONAL);
  }
  void Check(const Where& w) const { CheckIndex(EnemyIndex, CHASER_COUNT, w.At("EnemyIndex")); }
};

}  // namespace mischief::runaway
