/*
 * Fills an answer button from its data and makes it pulse each time it is enabled.
 */
#include "game/minigames/chatprank/CPAnswerBtn.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace mischief::chatprank {

void CPAnswerBtn::SetInfo(const AnswerBtnInfo& info) {
  if (auto* image = gameObject().GetComponent<eng::Image>()) image->color = info.color;
  if (text) text->text = info.text;
  port = info.port;
}

void CPAnswerBtn::OnEnable() {
  eng::Transform& t = transform();
  eng::Ref<CPAnswerBtn> self(this);
  // A pulse is two yoyo loops, out and back, hence the doubled count.
  eng::Tweens::Scale(t, PULSE_SCALE, PULSE_SECONDS)
      .SetEase(eng::Ease::InOutQuad)
      .SetLoops(PULSES * 2, eng::LoopType::Yoyo)
      .SetLink(*this)
      .OnComplete([self] {
        // Settles at 1 even if the pulses began from another scale.
        if (self) eng::Tweens::Scale(self->transform(), 1.0f, PULSE_SECONDS).SetLink(*self);
      });
}

}  // namespace mischief::chatprank
