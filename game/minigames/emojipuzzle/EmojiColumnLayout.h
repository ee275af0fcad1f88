#pragma once
#include "engine/ui/LayoutGroup.h"

namespace mischief::emojipuzzle {

// Lays a column's pictures out evenly from top to bottom, centred across: each child gets an
// equal share of the column's height and is a square as large as its share allows (less a gap),
// up to maxSize. Five rows fit the board as well as three.
class EmojiColumnLayout final : public eng::LayoutGroup {
 public:
  float maxSize = 250.0f;
  float gap = 40.0f;
  void Apply() override;
};

}  // namespace mischief::emojipuzzle
