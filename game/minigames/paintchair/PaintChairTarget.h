#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace mischief::paintchair {

// One seat variant and the victim who sits on it: the seat's top (the surface that counts,
// tagged "Target", texture coordinates 0..1 running with the top's local x and z), the victim's
// trousers surface and the texture coordinates on it that take the paint at the sit.
class PaintChairTarget : public eng::Component {
 public:
  eng::Ref<eng::PaintableSurface> victimPaint;
  std::vector<eng::Vec2> paintUV;
  float victimTexelsPerUnit = 0.0f;  // of victimPaint's texture on the trousers
  eng::Ref<eng::PaintableSurface> seatTop;
  eng::Ref<eng::GameObject> seat;    // the seat's whole model, on the stand
  eng::Ref<eng::GameObject> victim;  // the victim's root
  eng::Ref<eng::Animator> victimAnim;

  // Switches the seat and the victim on or off together.
  void SetShown(bool shown) {
    gameObject().SetActive(shown);
    if (seat) seat->SetActive(shown);
    if (victim) victim->SetActive(shown);
  }

  // The world point of a texture coordinate on the seat top (its centre without a top).
  eng::Vec3 SeatPoint(eng::Vec2 uv) const;
};

}  // namespace mischief::paintchair
