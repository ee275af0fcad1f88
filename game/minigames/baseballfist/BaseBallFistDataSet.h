#pragma once
#include <optional>
#include <vector>

#include "game/core/DataSetReader.h"
#include "game/minigames/baseballfist/BaseBallFistItemType.h"

namespace mischief::baseballfist {

// How many rivals the template carries: TargetIndex picks one.
inline constexpr int RIVAL_COUNT = 3;

// One baseball-fist stage: the rival's script of hands, played in order and repeated (left out:
// the template's own script), and which rival plays it. A script given must hold a hand: an
// empty one is rejected, as the duel could not go on.
struct BaseBallFistDataSet {
  std::optional<std::vector<BaseBallFistItemType>> rivalMoves;
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("rivalMoves", rivalMoves, dataset::OPTIONAL),
        v("TargetIndex", TargetIndex, dataset::REQUIRED);
  }
  void Check(const Where& w) const {
    if (rivalMoves) CheckNotEmpty(rivalMoves->size(), w.At("rivalMoves"));
    CheckIndex(TargetIndex, RIVAL_COUNT, w.At("TargetIndex"));
  }
};

}  // namespace mischief::baseballfist
