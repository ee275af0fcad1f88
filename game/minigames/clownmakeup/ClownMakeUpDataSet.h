#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::clownmakeup {

// A make-up stage has nothing to choose: one face, its noses and its guide.
struct ClownMakeUpDataSet {
  template <class V>
  void Visit(V&&) {}
  void Check(const Where&) const {}
};

}  // namespace mischief::clownmakeup
