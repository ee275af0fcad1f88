/*
 * Moves a held item with the pointer across a level plane and spawns physics copies of it while it
 * is near the hole's centre. SetTarget supplies the item and the template for its copies and
 * starts the drag at once. In the manager's Put phase, Update renews the grip on a press, projects
 * the pointer onto the plane, brings the hand along and calls DropCopy once the cooldown has run
 * out. TakeGrip has to come before the projection, which uses the depth and offset it stores.
 */
#include "game/minigames/dighole/PrankItemDragger.h"

#include <cmath>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "game/minigames/dighole/DigHoleGameManager.h"
#include "game/toolkit/My3DMath.h"

namespace mischief::dighole {

void PrankItemDragger::Awake() {
  if (!cam) cam = eng::Camera::Main();
}

eng::Camera* PrankItemDragger::Cam() {
  if (!cam) cam = eng::Camera::Main();
  return cam.Get();
}

void PrankItemDragger::SetTarget(eng::GameObject& item, eng::Template source) {
  if (eng::GameObject* old = target.Get(); old && old != &item) eng::Destroy(*old);
  target = &item;
  source_ = std::move(source);
  for (eng::Collider* c : item.GetComponentsInChildren<eng::Collider>(true)) c->SetEnabled(false);
  isMouseDragging = true;
  TakeGrip();
  PlaceHand();
  if (hand) hand->SetActive(true);
  // A full cooldown before the first drop, so an item chosen over the hole does not release a copy
  // at once.
  curCoolDown = coolDown;
}

void PrankItemDragger::TakeGrip() {
  eng::Camera* c = Cam();
  eng::GameObject* t = target.Get();
  if (!c || !t) return;
  screenPosition = c->WorldToScreenPoint(t->transform().position());
  const eng::Vec2 pointer = eng::Input::Get().mousePosition();
  // The gap between item and pointer, measured at the item's own depth, so taking hold off-centre
  // does not pull the item's centre to the pointer.
  offset = t->transform().position() -
           c->ScreenToWorldPoint(eng::Vec3(pointer.x, pointer.y, screenPosition.z));
}

void PrankItemDragger::PlaceHand() {
  if (!hand || !target) return;
  hand->transform().SetPosition(target->transform().position() + HAND_HEIGHT * eng::VEC3_UP);
}

void PrankItemDragger::HideTheHand() {
  if (target) target->SetActive(false);
  if (hand) hand->SetActive(false);
}

void PrankItemDragger::Update() {
  // Counted before the early returns, so the wait also runs down while nothing is dragged.
  curCoolDown -= world().clock.DeltaTime();
  DigHoleGameManager* game = DigHoleGameManager::GetInstance();
  if (!game || game->gamephase != DigHoleGameManager::GamePhase::Put || !target) return;
  if (eng::EventSystem::Get().currentSelectedGameObject()) return;
  eng::Camera* c = Cam();
  if (!c) return;
  const eng::Input& input = eng::Input::Get();
  if (input.GetMouseButtonDown(0)) {
    isMouseDragging = true;
    TakeGrip();
  }
  if (isMouseDragging) {
    const eng::Vec2 pointer = input.mousePosition();
    const eng::Vec3 p = c->ScreenToWorldPoint(eng::Vec3(pointer.x, pointer.y, screenPosition.z)) +
                        offset + eng::Vec3(0.0f, 0.0f, DRAG_NUDGE_Z);
    const eng::Vec3 from = c->transform().position();
    const eng::Vec3 planePoint(0.0f, game->HoleCentre().y + DRAG_HEIGHT, 0.0f);
    eng::Vec3 at;
    // The length test keeps a zero vector out of normalize. If the ray misses the plane, the item
    // stays where it was.
    if (glm::length(p - from) > 1e-6f &&
        My3DMath::RayIntersectPlane(at, from, glm::normalize(p - from), planePoint,
                                    -eng::VEC3_UP)) {
      target->transform().SetPosition(at);
    }
    PlaceHand();
    if (curCoolDown < 0.0f) {
      // World x/z against the hole's world x/z: the item's local position would be measured
      // from its parent, which need not sit at the world origin.
      const eng::Vec3 q = target->transform().position();
      const eng::Vec3 centre = game->HoleCentre();
      // The reach is twice digRadius: with a digRadius of 0.35, drops start within 0.7 units of
      // the centre, height ignored.
      if (std::hypot(q.x - centre.x, q.z - centre.z) <= 2.0f * game->digRadius) DropCopy();
    }
  }
  if (input.GetMouseButtonUp(0)) isMouseDragging = false;
}

void PrankItemDragger::DropCopy() {
  if (!source_ || !target) return;
  const eng::Transform& t = target->transform();
  eng::GameObject& copy = source_.Instantiate(t.position(), t.rotation(), &transform());
  eng::Rigidbody* rb = copy.GetComponent<eng::Rigidbody>();
  // A template without a body gets one here, since the toss needs something to act on.
  if (!rb) rb = &copy.AddComponent<eng::Rigidbody>();
  rb->SetVelocity(
      eng::Vec3(toss_.Range(-DROP_TOSS, DROP_TOSS), 0.0f, toss_.Range(-DROP_TOSS, DROP_TOSS)));
  rb->SetAngularVelocity(eng::Vec3(toss_.Range(-3.0f, 3.0f), 0.0f, toss_.Range(-3.0f, 3.0f)));
  curCoolDown = coolDown;
  OnPut.OnNext(eng::Ref<eng::Transform>(&copy.transform()));
}

}  // namespace mischief::dighole
