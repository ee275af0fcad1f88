#pragma once

namespace mischief::printer {

// Every printer stage is the same: the record has no fields.
struct PrinterDataSet {
  template <class V>
  void Visit(V&&) {}
};

}  // namespace mischief::printer
