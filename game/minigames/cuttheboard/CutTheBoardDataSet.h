#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::cuttheboard {

// A cut-the-board stage has no data of its own: the board it plays is the layout its entry's
// "level" names (assets/cuttheboard/), else the first.
struct CutTheBoardDataSet {
  template <class V>
  void Visit(V&&) {}
};

}  // namespace mischief::cuttheboard
