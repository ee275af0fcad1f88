#include "game/core/EnphasisUI.h"

#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace mischief {

void EnphasisUI::Start() {
  trans = &transform();
  defaultScale = trans->localScale();
  intervalTime *= 0.5f;
  if (intervalTime == 0.0f) {
    // A period of 0 cannot pulse: say so once and leave the element at its size.
    eng::LogLine(gameObject().name + " : Divided by zero");
    eng::Destroy(*this);
  }
}

void EnphasisUI::Update() {
  if (intervalTime == 0.0f || !trans) return;  // removed at start; gone at the end of the frame
  const float wave = std::sin(std::numbers::pi_v<float> * timeCount / intervalTime);
  trans->SetLocalScale(defaultScale * (1.0f - enphasisScale + enphasisScale * wave));
  timeCount += world().DeltaTime();
}

}  // namespace mischief
