#pragma once
#include "engine/scene/Transform.h"
#include "game/minigames/facepaint/PaintTool.h"

namespace mischief::facepaint {

// The three tools, each a model whose tip is its origin (leaning back towards the camera over the
// face) with its colour, line width and menu picture: a black pen, a red marker, a blue brush.
PaintTool& BuildPen(eng::Transform& parent);
PaintTool& BuildMarker(eng::Transform& parent);
PaintTool& BuildBrush(eng::Transform& parent);

}  // namespace mischief::facepaint
