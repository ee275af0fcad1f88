#pragma once
#include <string_view>
#include <vector>

namespace mischief::pressshortcut {

// One key of the prank's keyboard: its id as shortcuts name it, the label printed on it, and
// its place in key units (column of its left edge, row from the top, width in columns).
struct KeyDef {
  const char* id;
  const char* label;
  float column;
  int row;
  float width = 1.0f;
};

// The left-hand block of a keyboard, the part the camera looks at: function row, digits, three
// letter rows and the modifier row.
const std::vector<KeyDef>& KeyboardKeys();
bool IsKeyId(std::string_view id);

// Fingers on the prank's hand: no shortcut may need more keys than this.
inline constexpr int HAND_FINGERS = 4;

}  // namespace mischief::pressshortcut
