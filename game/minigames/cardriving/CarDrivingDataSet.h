#pragma once

namespace mischief::cardriving {

// Every driving stage is the template and the road its entry names ("level"): no fields.
struct CarDrivingDataSet {
  template <class V>
  void Visit(V&&) {}
};

}  // namespace mischief::cardriving
