/*
 * Keeps a victim pacing by chaining tweens: when one leg completes, its callback starts the
 * opposite leg. Update copies the victim's x to the hit guide each frame, leaving the guide's y
 * and z alone. A blow runs as a coroutine that ends the walk by pausing the tweens on the victim's
 * transform.
 */
#include "game/minigames/smashhead/SmashHeadVictim.h"

#include "engine/scene/Math.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/smashhead/SmashHeadAnimations.h"

namespace mischief::smashhead {

namespace P = SmashHeadParams;

void SmashHeadVictim::Awake() {
  if (!trans) trans = &transform();
}

void SmashHeadVictim::Start() {
  ShowHitGuide(false);
  if (anim) anim->SetBool(P::IDLE_WALK, true);
  WalkToPoint1();
}

void SmashHeadVictim::Update() {
  eng::Transform* t = trans.Get();
  eng::GameObject* guide = hitGuide.Get();
  if (!t || !guide) return;
  eng::Vec3 p = guide->transform().position();
  p.x = t->position().x;
  guide->transform().SetPosition(p);
}

void SmashHeadVictim::ShowHitGuide(bool isTrue) {
  if (hitGuide) hitGuide->SetActive(isTrue);
}

void SmashHeadVictim::WalkToPoint1() {
  WalkTo(walkPoint1, walkPoint2, true);
}

void SmashHeadVictim::WalkToPoint2() {
  WalkTo(walkPoint2, walkPoint1, false);
}

// Turns to face along (to - from), then goes to `to` in `speed` seconds, slow at first.
void SmashHeadVictim::WalkTo(const eng::Ref<eng::Transform>& to,
                             const eng::Ref<eng::Transform>& from, bool first) {
  eng::Transform* t = trans.Get();
  // Without both points no move is created, so no callback follows and the walk ends here.
  if (!t || !to || !from) return;
  eng::Vec3 along = to->position() - from->position();
  along.y = 0.0f;
  // Points with the same x and z give no direction to look along, so the victim keeps its facing.
  if (glm::length(along) > 1e-4f)
    eng::Tweens::RotateQuaternion(*t, eng::LookRotation(along), TURN_SECONDS).SetLink(*this);
  eng::Tweens::Move(*t, to->position(), speed)
      .SetEase(eng::Ease::InQuad)
      .SetLink(*this)
      .OnComplete([this, first] {
        if (first)
          WalkToPoint2();
        else
          WalkToPoint1();
      });
}

void SmashHeadVictim::GetHit() {
  StartCoroutine(Struck());
}

eng::Coroutine SmashHeadVictim::Struck() {
  co_await eng::Wait(HIT_DELAY);
  if (anim) anim->SetTrigger(P::HIT);
  if (hitParticle) hitParticle->Play();
  // A paused move does not complete, so its callback does not start the next leg.
  if (eng::Transform* t = trans.Get()) eng::Tweens::Pause(*t);
}

}  // namespace mischief::smashhead
