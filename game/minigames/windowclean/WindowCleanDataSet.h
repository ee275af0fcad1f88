#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::windowclean {

// A window-clean stage has nothing to choose: one window, one person behind it.
struct WindowCleanDataSet {
  template <class V>
  void Visit(V&&) {}
  void Check(const Where&) const {}
};

}  // namespace mischief::windowclean
