#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::pullthepin {

// How many people each side prepares (LeftHumanIndex and RightHumanIndex pick one).
inline constexpr int PULL_PIN_PEOPLE = 3;

// One pull-the-pin stage: which of the prepared people stand left and right; the pins, balls and
// walls are the layout the entry's "level" names (assets/pullthepin/), else the first.
struct PullThePinDataSet {
  int LeftHumanIndex = 0;
  int RightHumanIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("LeftHumanIndex", LeftHumanIndex, dataset::REQUIRED),
        v("RightHumanIndex", RightHumanIndex, dataset::REQUIRED);
  }
  void Check(const Where& w) const {
    CheckIndex(LeftHumanIndex, PULL_PIN_PEOPLE, w.At("LeftHumanIndex"));
    CheckIndex(RightHumanIndex, PULL_PIN_PEOPLE, w.At("RightHumanIndex"));
  }
};

}  // namespace mischief::pullthepin
