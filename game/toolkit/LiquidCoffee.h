#pragma once
#include "engine/physics2d/CollisionListener2D.h"
#include "game/toolkit/Liquid.h"

namespace mischief {

// The cup of the make-coffee game: starts empty, and each drop of 2D fluid that enters its
// trigger stirs the surface a little and raises the level.
class LiquidCoffee : public Liquid, public eng::CollisionListener2D {
 public:
  static constexpr float DROP_WOBBLE = 0.05f;  // share of MaxWobble a drop adds
  static constexpr float DROP_FILL = 0.016f;   // fill value a drop takes off

  void OnTriggerEnter2D(eng::Collider2D& other) override;

 protected:
  void Awake() override;
};

}  // namespace mischief
