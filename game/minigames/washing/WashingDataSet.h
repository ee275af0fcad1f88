#pragma once
#include <algorithm>
#include <array>
#include <string>

#include "game/core/DataSetReader.h"

namespace mischief::washing {

// The targets a stage may wash, by name; the template's own stand holds the first.
inline constexpr std::array<const char*, 3> TARGET_NAMES{"Dog", "Car", "Person"};
inline std::string TargetPath(const std::string& name) {
  return "Washing/Targets/" + name;
}

// One washing stage: the object on the stand (empty: the template's own, the dog).
struct WashingDataSet {
  std::string target;
  template <class V>
  void Visit(V&& v) {
    v("target", target, dataset::OPTIONAL);
  }
  void Check(const Where& w) const {
    if (target.empty()) return;
    if (std::none_of(TARGET_NAMES.begin(), TARGET_NAMES.end(),
                     [&](const char* n) { return target == n; }))
      w.At("target").Fail("unknown target \"" + target + "\" (Dog, Car or Person)");
  }
};

}  // namespace mischief::washing
