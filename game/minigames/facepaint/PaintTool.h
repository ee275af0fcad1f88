#pragma once
#include <string>

#include "engine/scene/Math.h"
#include "game/core/SelectableElement.h"

namespace mischief::facepaint {

class FacePaintVictim;

// A tool the menu offers and the dragger moves (pen, marker, brush): it marks the face where it
// touches, in its colour, a line `size` metres wide either side, stroke by stroke.
class PaintTool : public SelectableElement {
 public:
  eng::Color color{0.1f, 0.1f, 0.1f, 1.0f};
  float size = 0.01f;

  // A touch of the face at `point`: a line from the last touch of this stroke.
  void DrawAt(FacePaintVictim& victim, const eng::Vec3& point);
  // The next touch starts a new line.
  void EndStroke() { stroking_ = false; }

 private:
  bool stroking_ = false;
  eng::Vec3 last_{0.0f};
};

}  // namespace mischief::facepaint
