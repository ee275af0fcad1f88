#pragma once
#include "engine/paint/PaintBrush.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/content/HeadPaintLayer.h"
#include "game/core/SelectableElement.h"

namespace mischief::clownmakeup {

// The make-up brush. Draw casts the finger's ray at the paintable face (layer "Player", tag
// "Target"): on a hit the brush rests on the face, facing into it, lays paint there (a stroke
// from its last mark while the finger stays on the face), and a probe straight along the world's
// forward axis reads the cell of the face board under it (layer "Board"), published on
// PaintOnUV.
class CMUPaintTool : public SelectableElement {
 public:
  static constexpr float PROBE_BACK = 0.5f;

  eng::Subject<eng::Vec2> PaintOnUV;
  eng::Ref<HeadPaintLayer> face;  // where the paint goes
  eng::Color color{1.0f};
  float size = 0.03f;  // the brush's radius on the face, metres

  bool Draw(const eng::Ray& ray);
  // Ends the current stroke (the next hit starts a new one).
  void StopDraw();
  void CheckValidPaint();

 private:
  bool stroking_ = false;
  eng::Vec3 last_{0.0f};
};

}  // namespace mischief::clownmakeup
