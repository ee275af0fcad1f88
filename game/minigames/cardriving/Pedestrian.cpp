/*
 * Walks a person back and forth by chaining tweens, each finished leg starting the opposite one,
 * until a touch makes them fall for good.
 */
#include "game/minigames/cardriving/Pedestrian.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "game/content/CharacterAnimations.h"

namespace mischief::cardriving {

void Pedestrian::Start() {
  const eng::Vec3 p = transform().position();
  walkPoint1 = p + eng::Vec3(0, 0, 5);
  walkPoint2 = p - eng::Vec3(0, 0, 5);
  if (anim && !startAnim.empty()) anim->SetTrigger(startAnim);
  if (anim && isWalk) anim->SetBool(CharacterParams::WALKING, true);
  if (isWalk) WalkTo(true);
}

void Pedestrian::WalkTo(bool first) {
  // The first leg covers only 5 units, from the middle, and later ones 10, all in the same time.
  // The heading comes from the two end points: 0 degrees out, 180 back.
  const eng::Vec3 from = first ? walkPoint2 : walkPoint1, to = first ? walkPoint1 : walkPoint2;
  const eng::Vec3 d = to - from;
  eng::Tweens::Rotate(transform(), eng::Vec3(0, glm::degrees(std::atan2(d.x, d.z)), 0),
                      TURN_SECONDS)
      .SetLink(*this);
  eng::Ref<Pedestrian> self(this);
  eng::Tweens::Move(transform(), to, speed)
      .SetEase(eng::Ease::InQuad)
      .SetLink(*this)
      .OnComplete([self, first] {
        if (self && !self->fallen) self->WalkTo(!first);
      });
}

void Pedestrian::Touch() {
  if (fallen) return;
  // Set before the tweens are killed, so a leg that completes now cannot start another.
  fallen = true;
  eng::Tweens::Kill(transform());
  if (anim) {
    anim->SetBool(CharacterParams::WALKING, false);
    anim->SetTrigger(CharacterParams::FALL);
  }
}

}  // namespace mischief::cardriving
