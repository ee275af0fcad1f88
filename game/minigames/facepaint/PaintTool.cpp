/*
 * Marks the face with a dot at a stroke's first touch, then joins each touch to the last until
 * EndStroke, leaving no gaps.
 */
#include "game/minigames/facepaint/PaintTool.h"

#include "game/minigames/facepaint/FacePaintVictim.h"

namespace mischief::facepaint {

void PaintTool::DrawAt(FacePaintVictim& victim, const eng::Vec3& point) {
  HeadPaintLayer* layer = victim.paint.Get();
  if (!layer) return;
  const eng::PaintBrush brush = layer->Brush(size, color);
  if (stroking_)
    layer->PaintStroke(last_, point, brush);
  else
    layer->PaintAt(point, brush);
  stroking_ = true;
  last_ = point;
}

}  // namespace mischief::facepaint
