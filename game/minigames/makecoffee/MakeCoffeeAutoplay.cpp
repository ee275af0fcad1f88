/*
 * Plays a round as a player would, through the finger alone. Each Step does one small thing: it
 * waits, taps the first menu button, or moves the finger along the current emitter's path. The
 * place on the path is kept between frames as emitter, segment and distance along it.
 */
#include "game/minigames/makecoffee/MakeCoffeeAutoplay.h"

#include <cmath>

#include "engine/ui/UiSystem.h"
#include "game/automation/BotGestures.h"
#include "game/minigames/makecoffee/MakeCoffeeGameManger.h"

namespace mischief::makecoffee {

namespace {
constexpr int BUTTON_SETTLE_FRAMES = 40;
}

void MakeCoffeeAutoplay::Step(eng::World& world, AutoplayFinger& finger) {
  MakeCoffeeGameManger* g = MakeCoffeeGameManger::GetInstance();
  if (!g || g->HasResult()) {
    // Tested before the wait, so a press still held at the end is released at once.
    if (finger.IsDown()) finger.Up(eng::Vec2(0.0f));
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  if (!g->IsPlaying()) {
    DefaultSelectMenuGameUI* menu = g->gameUI.Get();
    if (!menu || menu->selectableElementList.empty() || !Shown(menu->buttonRoot.Get())) return;
    ButtonElement* button = menu->selectableElementList[0].Get();
    if (!button || !Shown(&button->gameObject())) return;
    // The button is still growing in, so the tap waits until it is near full size.
    if (button->transform().localScale().x < 0.99f) {
      wait_ = BUTTON_SETTLE_FRAMES;
      return;
    }
    world.System<eng::UiSystem>().UpdateLayout();
    if (auto at = UiCenter(button->gameObject())) finger.Tap(*at);
    wait_ = 20;
    return;
  }
  const auto& emitters = g->level.emitters;
  if (emitter_ >= emitters.size() || !g->mainCamera) return;
  const auto* cam = g->mainCamera->GetComponent<eng::Camera>();
  if (!cam) return;
  const auto& path = emitters[emitter_].path;
  if (path.size() < 2) {
    ++emitter_;
    return;
  }
  // The finger's place on the path, STEP further each frame.
  const eng::Vec2 a = path[point_], b = path[point_ + 1];
  const float len = std::hypot(b.x - a.x, b.y - a.y);
  // A segment of no length goes straight to its end, which avoids dividing by zero.
  const eng::Vec2 at = len > 0.0f ? a + (b - a) * std::min(along_ / len, 1.0f) : b;
  const eng::Vec2 screen = ScreenOf(*cam, eng::Vec3(at, 0.0f));
  if (!finger.IsDown()) {
    finger.Down(screen);
    return;
  }
  finger.Move(screen);
  along_ += STEP;
  // On a segment of length 1 the moves fall at 0, 0.22, 0.44, 0.66 and 0.88; the next segment then
  // starts on the corner itself.
  if (along_ < len) return;
  along_ = 0.0f;
  if (++point_ + 1 < path.size()) return;
  finger.Up(screen);
  point_ = 0;
  ++emitter_;
  wait_ = 5;
}

}  // namespace mischief::makecoffee
