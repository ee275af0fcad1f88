#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace mischief::dighole {

// The rubbing hint: a hand circling over the marked spot while digging may begin and nobody
// has dug yet; it goes at the first dig touch.
class RubHint : public eng::Component {
 public:
  static constexpr float CIRCLE_RADIUS = 0.35f;
  static constexpr float TURNS_PER_SECOND = 0.8f;
  static constexpr float HEIGHT = 0.08f;

  eng::Ref<eng::GameObject> hand;

 protected:
  void Update() override;

 private:
  float angle_ = 0.0f;
};

}  // namespace mischief::dighole
