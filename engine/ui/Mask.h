#pragma once
#include "engine/ui/UiPart.h"

namespace eng {

// Clips the children (their drawing and their hits) to this element's rectangle, as an axis
// aligned scissor in window pixels.
class Mask final : public UiPart {
 public:
  Mask() : UiPart(Kind::Mask) {}
  bool showMaskGraphic = true;  // off: the mask's own graphic only clips, it is not drawn
};

}  // namespace eng
