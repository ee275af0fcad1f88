/*
 * Runs a finger through grab, drag and release, driven by pointer button 0 in Update. Grab picks a
 * finger and stores its depth and offset, each later frame projects the pointer onto the plane y =
 * 1 and calls MoveTo, and Release settles the finger on a key or back down. isLock stops input
 * while the settling tween runs, and EndSettling lifts it from the tween's callback or from Update
 * if the finger is gone.
 */
#include "game/toolkit/FingerDragger.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/toolkit/DragProjection.h"

namespace mischief {

namespace {
constexpr float LIFT_Y = 1.0f;
constexpr float LIFT_SECONDS = 0.2f;
constexpr float SETTLE_SECONDS = 0.3f;
constexpr float KEY_REACH = 0.3f;
constexpr float REST_ABOVE_KEY = 0.3f;
const eng::Vec3 FINGER_PLANE_POINT{0.0f, 1.0f, 0.0f};
const eng::Vec3 FINGER_PLANE_NORMAL{0.0f, -1.0f, 0.0f};
}  // namespace

void FingerDragger::Start() {
  if (!cam) cam = eng::Camera::Main();
  // The keys are gathered once, so a keyboard registered after Start leaves this list empty and
  // releases find no key.
  connectableTargets.clear();
  if (IFingerKeyboard* keyboard = IFingerKeyboard::Current())
    for (FingerKey* k : keyboard->FingerKeys()) connectableTargets.emplace_back(k);
}

eng::Vec2 FingerDragger::PointerPosition() const {
  return world().System<eng::Input>().mousePosition();
}

void FingerDragger::Update() {
  // A finger destroyed while it settles takes its tween's end with it: do not stay locked.
  if (settling_ && !settlingFinger_) EndSettling();
  IFingerKeyboard* keyboard = IFingerKeyboard::Current();
  if (!keyboard || !keyboard->IsPlaying() || isLock) return;
  const eng::Input& input = world().System<eng::Input>();
  if (input.GetMouseButtonDown(0)) Grab();
  if (input.GetMouseButtonUp(0)) {
    if (target) Release();
    // Cleared even when no finger was held, so a release always ends the drag.
    isMouseDragging = false;
  } else if (isMouseDragging && target && cam) {
    eng::Vec3 point;
    if (DragProjection::Move(*cam, PointerPosition(), screenPosition, offset, FINGER_PLANE_POINT,
                             FINGER_PLANE_NORMAL, point, /*forcePerspective=*/true))
      target->MoveTo(point);
  }
}

void FingerDragger::Grab() {
  if (!cam) return;
  eng::SceneRaycastHit hit;
  if (!PickObject(*cam, PointerPosition(), hit, raycaster.get())) return;
  auto* finger = hit.object->GetComponent<FingerDraggable>();
  if (!finger || !finger->isDraggable) return;
  target = eng::Ref<FingerDraggable>(finger);
  // Lifting a finger off its key restores its colour and frees the key, which NearestKey would
  // otherwise skip as pressed.
  if (finger->currentPressedKey) {
    finger->CheckPressCorrectKey(false);
    finger->currentPressedKey->Press(false);
    finger->currentPressedKey.Reset();
  }
  eng::Transform& t = finger->transform();
  eng::Tweens::MoveY(t, LIFT_Y, LIFT_SECONDS);
  pickedPosition = t.position();
  isMouseDragging = true;
  LogGrab(grabLogged_, pickedPosition);
  // Depth and offset come from the position read just above, not from the height the lift tween is
  // heading for.
  DragProjection::Grab(*cam, pickedPosition, PointerPosition(), screenPosition, offset);
}

FingerKey* FingerDragger::NearestKey(const FingerDraggable& finger) const {
  FingerKey* best = nullptr;
  float bestDistance = 99.0f;
  const eng::Vec3 p = finger.transform().position();
  for (const auto& ref : connectableTargets) {
    FingerKey* key = ref.Get();
    // Skips destroyed keys and those another finger already holds.
    if (!key || key->isPressed) continue;
    const float d = key->MinimumDistance(p);
    // With free keys at 0.25 and 0.12 the second wins; one at exactly 0.3 is out of reach.
    if (d < bestDistance && d < KEY_REACH) {
      best = key;
      bestDistance = d;
    }
  }
  return best;
}

void FingerDragger::EndSettling() {
  isLock = false;
  settling_ = false;
  settlingFinger_.Reset();
}

void FingerDragger::Release() {
  // Locked before the tween starts, so no new grab can begin until EndSettling.
  isLock = true;
  settling_ = true;
  settlingFinger_ = target;
  eng::Ref<FingerDraggable> finger = target;
  // The callbacks capture references rather than raw pointers, because the dragger, finger or key
  // may be destroyed before the tween ends.
  eng::Ref<FingerDragger> self(this);
  eng::Transform& t = finger->transform();
  eng::Ref<FingerKey> key(NearestKey(*finger));
  if (!key) {
    // With no key in reach the finger sinks to local y 0, and target is kept until it arrives.
    eng::Tweens::MoveLocalY(t, 0.0f, SETTLE_SECONDS).SetEase(eng::Ease::OutQuad).OnComplete([self] {
      if (!self) return;
      self->target.Reset();
      self->EndSettling();
    });
    return;
  }
  // Pressed at once rather than on arrival, so the key counts as taken during the movement.
  key->Press(true);
  finger->currentPressedKey = key;
  eng::Tweens::Move(t, key->transform().position() + eng::VEC3_UP * REST_ABOVE_KEY, SETTLE_SECONDS)
      .OnComplete([self, finger, key] {
        if (finger) {
          // Only a target key keeps the finger; on another key BackToOriginalPos releases it and
          // starts the way home.
          if (key && key->isTarget)
            finger->CheckPressCorrectKey(true);
          else
            finger->BackToOriginalPos();
        }
        // Runs whether or not the finger survived, so the dragger unlocks either way.
        if (self) self->EndSettling();
      });
  target.Reset();  // cleared as soon as the movement starts
}

}  // namespace mischief
