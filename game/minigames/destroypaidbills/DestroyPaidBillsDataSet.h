#pragma once

namespace mischief::destroypaidbills {

// Every shredder stage is its template and the layout its entry names ("level"): no fields.
struct DestroyPaidBillsDataSet {
  template <class V>
  void Visit(V&&) {}
};

}  // namespace mischief::destroypaidbills
