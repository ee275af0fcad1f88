#pragma once
#include <string>

#include "game/core/DataSetReader.h"

namespace mischief::pressshortcut {

// One press-shortcut stage: the shortcut to press, key names joined by "+" ("ctrl+shift+s");
// case and white space do not matter. Every part must name a key of the keyboard, and the hand
// must have a finger for each.
struct PressShortcutDataSet {
  std::string shortcut;
  template <class V>
  void Visit(V&& v) {
    v("shortcut", shortcut, dataset::REQUIRED);
  }
  void Check(const Where& w) const;
};

}  // namespace mischief::pressshortcut
