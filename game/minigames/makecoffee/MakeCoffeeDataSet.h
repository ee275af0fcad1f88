#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::makecoffee {

// A make-coffee stage has no fields of its own: every stage is the template, laid out by the
// level its entry names.
struct MakeCoffeeDataSet {
  template <class V>
  void Visit(V&&) {}
};

}  // namespace mischief::makecoffee
