/*
 * Turns pointer input into brush strokes. A press stores the brush's screen depth, and while the
 * button is held the pointer becomes a ray at that depth, which either paints or moves the brush.
 * Grab has to run before Drag, because Drag reads the depth that Grab leaves in screenPosition. A
 * release or a miss ends the stroke through StopDraw.
 */
#include "game/minigames/clownmakeup/ClownPaintToolDragger.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/core/BaseGameManager.h"
#include "game/toolkit/My3DMath.h"

namespace mischief::clownmakeup {

void ClownPaintToolDragger::Start() {
  if (!cam) cam = eng::Camera::Main();
}

void ClownPaintToolDragger::SetTarget(CMUPaintTool* tool) {
  target = eng::Ref<CMUPaintTool>(tool);
  isMouseDragging = false;
  curCoolDown = coolDown;
  if (tool && cam) Grab(world().System<eng::Input>().mousePosition());
}

void ClownPaintToolDragger::Grab(eng::Vec2 pointer) {
  const eng::Vec3 at = target->transform().position();
  screenPosition = cam->WorldToScreenPoint(at);
  offset = at - cam->ScreenToWorldPoint(eng::Vec3(pointer.x, pointer.y, screenPosition.z));
}

void ClownPaintToolDragger::Update() {
  curCoolDown -= world().clock.DeltaTime();
  const BaseGameManager* game = BaseGameManager::Instance();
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
    // Subscribers of OnTouch have run since the target was last tested, so it is tested again.
    if (target) target->StopDraw();
    return;
  }
  if (isMouseDragging && input.GetMouseButton(0)) Drag(pointer);
}

void ClownPaintToolDragger::Drag(eng::Vec2 pointer) {
  // Only z comes from the grab: it is the distance from the camera at which the pointer is placed
  // in the world.
  const eng::Vec3 w = cam->ScreenToWorldPoint(eng::Vec3(pointer.x, pointer.y, screenPosition.z));
  const eng::Vec3 from = cam->transform().position();
  const eng::Vec3 d = w - from;
  if (target->Draw(eng::Ray{from, d})) return;
  // The stroke ends before the brush is moved. If the ray yields no point on the plane, the brush
  // stays where it was.
  target->StopDraw();
  eng::Vec3 point;
  if (My3DMath::RayIntersectPlane(point, from, d, eng::Vec3(0.0f), eng::VEC3_FORWARD))
    target->transform().SetPosition(point);
}

}  // namespace mischief::clownmakeup
