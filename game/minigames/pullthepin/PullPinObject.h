#pragma once
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace mischief::pullthepin {

// One falling ball. When it lands on a person it bursts into dust of its colour, is counted
// once (Hit) and goes.
class PullPinObject final : public eng::Component {
 public:
  // Every ball's hit, for the whole run (the manager subscribes for its stage's life).
  static eng::Subject<bool>& Hit();

  eng::Color dustColor{0.0f, 1.0f, 0.0f, 1.0f};
  const eng::Color& DustColor() const { return dustColor; }

  // Counts the ball once: a ball touching a person twice before it goes (two contacts in one
  // step, or both people) is still one ball.
  void GetHit(bool isRival);
  bool IsHit() const { return isHit_; }

 private:
  bool isHit_ = false;
};

}  // namespace mischief::pullthepin
