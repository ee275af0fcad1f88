/*
 * Plays the stage with a small state machine that does one thing per Step: press the handle, make
 * ten moves, release, then wait six calls before seeking the next wrong slider. A step_ of -1
 * means no drag is under way, and from_ and to_ stay fixed during one.
 */
#include "game/minigames/makeexpression/MakeExpressionAutoplay.h"

#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/minigames/makeexpression/MakeExpressionGameManager.h"

namespace mischief::makeexpression {

void MakeExpressionAutoplay::Step(eng::World& world, AutoplayFinger& finger) {
  MakeExpressionGameManager* game = MakeExpressionGameManager::GetInstance();
  if (!game || !game->IsPlaying() || !game->target) {
    // Play can stop in the middle of a drag; the finger must not stay pressed.
    if (finger.IsDown()) finger.Up(to_);
    step_ = -1;
    return;
  }
  if (step_ >= 0) {
    if (step_ == 0)
      finger.Down(from_);
    else if (step_ <= MOVE_STEPS)
      finger.Move(from_ + (to_ - from_) * (static_cast<float>(step_) / MOVE_STEPS));
    else {
      finger.Up(to_);
      step_ = -1;
      cooldown_ = 6;
      return;
    }
    ++step_;
    return;
  }
  if (cooldown_ > 0) {
    --cooldown_;
    return;
  }
  world.System<eng::UiSystem>().UpdateLayout();  // where the bars are now
  for (const auto& s : game->target->sliders) {
    if (!s || !s->sliderBar || s->IsRight()) continue;
    const eng::RectTransform* bar = s->sliderBar->rect.Get();
    const eng::Image* handle = s->sliderBar->handle.Get();
    if (!bar || !handle) continue;
    // The bar's value runs across its width: move the handle by what is missing.
    const float width = bar->ScreenRect().z;
    from_ = handle->gameObject().GetComponent<eng::RectTransform>()->ScreenCenter();
    // On a bar 300 wide, going from 0.2 to 1.0 moves 240 to the right; a right value below the
    // current one gives a move to the left.
    to_ = eng::Vec2(from_.x + (s->rightVal - s->currentVal) * width, from_.y);
    step_ = 0;
    return;
  }
}

}  // namespace mischief::makeexpression
