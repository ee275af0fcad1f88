/*
 * Runs the board's ride in fixed steps. Each step first collects the road items within reach,
 * then, while the ride is on, poses the stack from the bottom up, each item following the one
 * below it and the rider following the top one. WinGimmick ends that chain and lets a single tween
 * carry everything into the victim.
 */
#include "game/minigames/harassmentrun/HarassmentRunner.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/content/CharacterAnimations.h"

namespace mischief::harassmentrun {

void HarassmentRunner::SetAnim(eng::Animator* animator) {
  anim = eng::Ref<eng::Animator>(animator);
  // Guarded: before a model is chosen there is no animator. The rider crouches to surf.
  if (anim) anim->SetBool(CharacterParams::SITTING, true);
}

void HarassmentRunner::SetShowPlayer(bool show) {
  isShowPlayerBody = show;
  if (playerRoot) playerRoot->gameObject().SetActive(show);
}

void HarassmentRunner::PickUp(HarassmentItem& item) {
  if (item.IsGet) return;
  // Each pick-up restarts the cooldown, so with the default 0.1 a new hop needs a gap of more than
  // 0.1 seconds since the last item.
  if (jumpCooldown < 0.0f && !jump) {
    jump = true;  // a hop of joy, once for pick-ups in quick succession
    if (anim) anim->SetTrigger(CharacterParams::SURPRISED);
  }
  jumpCooldown = jumpCooldownInital;
  item.GetOwn();
  gotItems.emplace_back(&item);
  eng::Audio::Shared().Play("pop");
}

void HarassmentRunner::FixedUpdate() {
  const eng::Vec3 me = transform().position();
  const float dt = world().DeltaTime();
  // Picked items stay in this list, so the IsGet test is what keeps them from being stacked twice.
  // The reach is a square in x and z; height plays no part.
  for (auto& r : roadItems) {
    HarassmentItem* item = r.Get();
    if (!item || item->IsGet) continue;
    const eng::Vec3 at = item->transform().position();
    if (std::abs(at.x - me.x) < HarassmentItem::PICK_RADIUS &&
        std::abs(at.z - me.z) < HarassmentItem::PICK_RADIUS)
      PickUp(*item);
  }
  if (!isRunning) return;
  eng::Vec3 prev = me;
  // The next item needs this one's position after UpdateTransform, which is how the sway travels
  // upwards. Heights go by slot: item 2 aims for y 0.4, and with three items the rider aims for
  // 0.55. A destroyed item leaves its slot empty.
  for (size_t i = 0; i < gotItems.size(); ++i) {
    HarassmentItem* item = gotItems[i].Get();
    if (!item) continue;
    item->SetRotation(prev);
    item->constraintPoint =
        i == 0 ? me + eng::Vec3(0, 0.1f, 0) : eng::Vec3(prev.x, ITEM_HEIGHT * i + 0.1f, prev.z);
    item->UpdateTransform();
    prev = item->currentPos;
  }
  if (playerRoot) {
    playerRoot->constraintPoint =
        gotItems.empty() ? me + eng::Vec3(0, 0.1f, 0)
                         : eng::Vec3(prev.x, ITEM_HEIGHT * gotItems.size() + 0.1f, prev.z);
    playerRoot->UpdateTransform();
  }
  jumpCooldown -= dt;
  if (jumpCooldown < 0.0f) jump = false;
}

void HarassmentRunner::WinGimmick(float victimZ, eng::Transform* surface) {
  // Cleared first, or the next fixed step would go on posing the stack against the slide.
  isRunning = false;
  for (auto& i : gotItems)
    if (i) i->transform().SetParent(&transform(), true);
  if (playerRoot) playerRoot->transform().SetParent(&transform(), true);
  eng::Ref<HarassmentRunner> self(this);
  eng::Ref<eng::Transform> on(surface);
  // Slides to x 0 and stops half a unit short of the victim. The items must burst before the board
  // is switched off, as they are its children by then.
  eng::Tweens::Move(transform(), eng::Vec3(0.0f, 0.0f, victimZ - 0.5f), 0.5f)
      .SetEase(eng::Ease::Linear)
      .SetLink(*this)
      .OnComplete([self, on] {
        if (!self) return;
        for (auto& i : self->gotItems)
          if (i) i->PlayDirtyEffect(on.Get());
        eng::Audio::Shared().Play("slap");
        self->gameObject().SetActive(false);
      });
}

}  // namespace mischief::harassmentrun
