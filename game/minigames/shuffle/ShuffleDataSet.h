#pragma once
#include <vector>

#include "game/core/DataSetReader.h"

namespace mischief::shuffle {

// How many boxes and victim variants the shuffle template has (the data's index ranges).
inline constexpr int BOX_COUNT = 3;
inline constexpr int VICTIM_VARIANTS = 3;

// One swap: the boxes shuffleA and shuffleB (0..2, the boxes themselves, not the places they
// stand at) change places over `time` seconds.
struct ShuffleList {
  int shuffleA = 0;
  int shuffleB = 0;
  float time = 0.5f;
  template <class V>
  void Visit(V&& v) {
    v("shuffleA", shuffleA, dataset::REQUIRED), v("shuffleB", shuffleB, dataset::REQUIRED),
        v("time", time, dataset::REQUIRED);
  }
  // A box outside the three, or a swap of no time (its steps divide by it), cannot be played.
  void Check(const Where& where) const {
    CheckIndex(shuffleA, BOX_COUNT, where.At("shuffleA"));
    CheckIndex(shuffleB, BOX_COUNT, where.At("shuffleB"));
    CheckPositive(time, where.At("time"));
  }
};

// One shuffle stage: the swaps in order and the victim variant.
struct ShuffleDataSet {
  std::vector<ShuffleList> shuffleLists;
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("shuffleLists", shuffleLists, dataset::REQUIRED),
        v("TargetIndex", TargetIndex, dataset::REQUIRED);
  }
  void Check(const Where& where) const {
    CheckIndex(TargetIndex, VICTIM_VARIANTS, where.At("TargetIndex"));
  }
};

}  // namespace mischief::shuffle
