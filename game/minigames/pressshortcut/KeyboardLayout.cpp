/*
 * Holds the fixed table of playable keys and answers whether an id is in it. BuildKeyboard takes
 * each key's position and label cell from this table.
 */
#include "game/minigames/pressshortcut/KeyboardLayout.h"

#include <algorithm>

namespace mischief::pressshortcut {

// Built on the first call and then shared. Every row fills exactly 7 columns, which BuildKeyboard
// counts on: shift takes 2 and five letters follow, and space starts at 3 and takes 4.
const std::vector<KeyDef>& KeyboardKeys() {
  static const std::vector<KeyDef> keys = {
      {"esc", "esc", 0, 0},
      {"f1", "F1", 1, 0},
      {"f2", "F2", 2, 0},
      {"f3", "F3", 3, 0},
      {"f4", "F4", 4, 0},
      {"f5", "F5", 5, 0},
      {"f6", "F6", 6, 0},
      {"1", "1", 0, 1},
      {"2", "2", 1, 1},
      {"3", "3", 2, 1},
      {"4", "4", 3, 1},
      {"5", "5", 4, 1},
      {"6", "6", 5, 1},
      {"7", "7", 6, 1},
      {"tab", "tab", 0, 2},
      {"q", "Q", 1, 2},
      {"w", "W", 2, 2},
      {"e", "E", 3, 2},
      {"r", "R", 4, 2},
      {"t", "T", 5, 2},
      {"y", "Y", 6, 2},
      {"caps", "caps", 0, 3},
      {"a", "A", 1, 3},
      {"s", "S", 2, 3},
      {"d", "D", 3, 3},
      {"f", "F", 4, 3},
      {"g", "G", 5, 3},
      {"h", "H", 6, 3},
      {"shift", "shift", 0, 4, 2.0f},
      {"z", "Z", 2, 4},
      {"x", "X", 3, 4},
      {"c", "C", 4, 4},
      {"v", "V", 5, 4},
      {"b", "B", 6, 4},
      {"ctrl", "ctrl", 0, 5},
      {"win", "win", 1, 5},
      {"alt", "alt", 2, 5},
      {"space", "", 3, 5, 4.0f},
  };
  return keys;
}

// Compares characters, not pointers, and minds case: "a" is a key, "A" is not.
bool IsKeyId(std::string_view id) {
  const auto& keys = KeyboardKeys();
  return std::any_of(keys.begin(), keys.end(), [id](const KeyDef& k) { return k.id == id; });
}

}  // namespace mischief::pressshortcut
