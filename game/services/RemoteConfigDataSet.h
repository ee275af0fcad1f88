#pragma once
#include <string>

namespace mischief {

// One remote configuration entry: the key on the remote service and its current value, which
// starts as the built-in default.
template <class T>
struct RemoteConfigDataSet {
  std::string PropertyName;
  T Value;
};

}  // namespace mischief
