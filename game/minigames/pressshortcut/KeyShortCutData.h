#pragma once
#include <string>

namespace mischief::pressshortcut {

// A shortcut of the manager's own list, written as a stage's shortcut is.
struct KeyShortCutData {
  std::string combination;
};

}  // namespace mischief::pressshortcut
