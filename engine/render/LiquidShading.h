#pragma once
#include "engine/render/Material.h"

namespace eng {

// How the liquid shader reads "_FillAmount": the share of the container's height under the
// surface, 0 (empty) to 1 (full). "_FillEmpty" (default 1) and "_FillFull" (default 0.5) are the
// values that show an empty and a full container; values past either end clamp. Unset, the
// container is half full.
float LiquidFillFraction(const Material& m);

}  // namespace eng
