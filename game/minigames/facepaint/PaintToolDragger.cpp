/*
 * Turns pointer input into movement of the chosen tool. Update first checks the game, the UI
 * selection and the camera, then handles press, release and hold in that order. Grab stores the
 * tool's depth on the screen and its offset from the pointer, and Drag rebuilds the tool's place
 * from both, so a Grab has to come before a Drag.
 */
#include "game/minigames/facepaint/PaintToolDragger.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "game/minigames/facepaint/FacePaintGameManager.h"
#include "game/toolkit/My3DMath.h"

namespace mischief::facepaint {

void PaintToolDragger::Start() {
  if (!cam) cam = eng::Camera::Main();
}

void PaintToolDragger::SetTarget(PaintTool* tool) {
  if (PaintTool* old = target.Get(); old && old != tool) old->gameObject().SetActive(false);
  target = eng::Ref<PaintTool>(tool);
  isMouseDragging = false;
  curCoolDown = coolDown;
  // With no camera yet the grab is skipped; the press in Update grabs again before dragging
  // starts.
  if (tool && cam) Grab(world().System<eng::Input>().mousePosition());
}

void PaintToolDragger::HideTheHand() {
  if (target) target->gameObject().SetActive(false);
}

void PaintToolDragger::Grab(eng::Vec2 pointer) {
  const eng::Vec3 at = target->transform().position();
  screenPosition = cam->WorldToScreenPoint(at);
  // At the moment of the grab, pointer plus offset gives back the tool's own position, so the tool
  // does not jump to the pointer.
  offset = at - cam->ScreenToWorldPoint(eng::Vec3(pointer.x, pointer.y, screenPosition.z));
}

void PaintToolDragger::Update() {
  curCoolDown -= world().clock.DeltaTime();
  const FacePaintGameManager* game = FacePaintGameManager::GetInstance();
  if (!game || !game->IsPlaying() || !target) return;
  if (auto* events = world().FindSystem<eng::EventSystem>())
    if (events->currentSelectedGameObject()) return;
  if (!cam) cam = eng::Camera::Main();
  if (!cam) return;
  const eng::Input& input = world().System<eng::Input>();
  const eng::Vec2 pointer = input.mousePosition();
  if (input.GetMouseButtonDown(0)) {
    OnTouch.OnNext(true);
    isMouseDragging = true;
    Grab(pointer);
  }
  if (input.GetMouseButtonUp(0)) {
    OnTouch.OnNext(false);
    isMouseDragging = false;
    if (target) target->EndStroke();
    // A press and release within one frame sends true, then false, and paints nothing.
    return;
  }
  if (isMouseDragging && input.GetMouseButton(0)) Drag(pointer);
}

void PaintToolDragger::Drag(eng::Vec2 pointer) {
  const eng::Vec3 w = cam->ScreenToWorldPoint(eng::Vec3(pointer.x, pointer.y, screenPosition.z));
  const eng::Vec3 from = cam->transform().position();
  const eng::Vec3 d = w + offset - from;
  eng::Transform& tool = target->transform();
  eng::RaycastHit hit;
  if (eng::Physics::Raycast(eng::Ray{from, d}, hit)) {
    eng::GameObject* go = hit.gameObject();
    // An object other than the face blocks the ray: the tool stays where it was, and the stroke is
    // neither fed nor ended.
    if (!go || !go->CompareTag("Target")) return;
    tool.SetPosition(hit.point);
    if (auto* victim = go->GetComponentInParent<FacePaintVictim>())
      target->DrawAt(*victim, hit.point);
    OnPaint.OnNext(hit.point);
    return;
  }
  target->EndStroke();
  eng::Vec3 point;
  if (My3DMath::RayIntersectPlane(point, from, d, GLIDE_PLANE_POINT, -eng::VEC3_UP))
    tool.SetPosition(point);
}

}  // namespace mischief::facepaint
