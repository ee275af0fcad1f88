#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::chargephone {

// A charge-phone stage carries no data of its own: an entry's optional "level" names the
// table's layout.
struct ChargePhoneDataSet {
  template <class V>
  void Visit(V&&) {}
};

}  // namespace mischief::chargephone
