#pragma once
#include "engine/scene/Component.h"

namespace mischief::printer {

// A cartridge slot in the printer. Its position is where a cartridge sits once placed.
class InkTray final : public eng::Component {
 public:
  bool IsOccupied = false;
};

}  // namespace mischief::printer
