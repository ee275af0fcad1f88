/*
 * Turns a pointer position into a point on a drag plane, and finds the object under the pointer.
 * Grab records the target's depth and its offset from the pointer, and Move needs both values on
 * later frames to carry the object along. PickObject tries the given raycaster, then the event
 * system's, and falls back to physics colliders only when neither exists.
 */
#include "game/toolkit/DragProjection.h"

#include <cstdio>

#include "engine/input/EventSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/toolkit/My3DMath.h"

namespace mischief {

namespace {
constexpr eng::Vec3 LIFT_TOWARD_CAMERA{0.0f, 0.0f, -0.03f};
// Every layer bit is set except that of IGNORE_RAYCAST, so objects on that layer are not picked.
constexpr uint32_t DEFAULT_QUERY_LAYERS = ~(1u << eng::Layers::IGNORE_RAYCAST);
}  // namespace

void DragProjection::Grab(const eng::Camera& cam, const eng::Vec3& targetPosition,
                          eng::Vec2 pointer, eng::Vec3& screenPosition, eng::Vec3& offset) {
  screenPosition = cam.WorldToScreenPoint(targetPosition);
  // Keeps the object from jumping to the pointer: a target at x 2.0 with the pointer's world point
  // at x 1.5 gives 0.5, which Move adds back.
  offset =
      targetPosition - cam.ScreenToWorldPoint(eng::Vec3(pointer.x, pointer.y, screenPosition.z));
}

bool DragProjection::Move(const eng::Camera& cam, eng::Vec2 pointer,
                          const eng::Vec3& screenPosition, const eng::Vec3& offset,
                          const eng::Vec3& planePoint, const eng::Vec3& planeNormal,
                          eng::Vec3& point, bool forcePerspective) {
  const eng::Vec3 w = cam.ScreenToWorldPoint(eng::Vec3(pointer.x, pointer.y, screenPosition.z));
  const eng::Vec3 p = w + offset + LIFT_TOWARD_CAMERA;
  const eng::Transform& camT = cam.transform();
  eng::Vec3 origin, direction;
  // Orthographic view rays run parallel, so the ray starts at the point itself; a perspective ray
  // starts at the camera and passes through the point.
  if (cam.orthographic && !forcePerspective) {
    origin = p;
    direction = camT.forward();
  } else {
    origin = camT.position();
    direction = p - origin;  // not normalised: only its direction matters to the plane test
  }
  // The result goes into a local first, so the caller's point changes only on a hit.
  eng::Vec3 hit;
  if (!My3DMath::RayIntersectPlane(hit, origin, direction, planePoint, planeNormal)) {
    eng::LogLine("No intersection");
    return false;
  }
  point = hit;
  return true;
}

bool PickObject(const eng::Camera& cam, eng::Vec2 screen, eng::SceneRaycastHit& hit,
                eng::SceneRaycaster* raycaster) {
  if (!raycaster) {
    if (auto* events = cam.world().FindSystem<eng::EventSystem>())
      raycaster = events->sceneRaycaster();
  }
  const eng::Ray ray = cam.ScreenPointToRay(screen);
  // A miss here is final and does not fall through to the physics query.
  if (raycaster) return raycaster->Raycast(ray, 1e30f, DEFAULT_QUERY_LAYERS, hit) && hit.object;
  // With no scene raycaster set (the game's event system has none), the physics world's
  // colliders are what a finger can pick, as the piece draggers pick them.
  eng::RaycastHit h;
  if (!eng::Physics::Raycast(ray, h, eng::Physics::INFINITY_DISTANCE, DEFAULT_QUERY_LAYERS))
    return false;
  hit.object = h.gameObject();
  hit.point = h.point;
  hit.normal = h.normal;
  hit.distance = h.distance;
  hit.textureCoord = h.textureCoord;
  return hit.object != nullptr;
}

std::string VectorText(const eng::Vec3& v) {
  // snprintf cuts text longer than 95 characters and still terminates it, so huge coordinates
  // cannot overrun the buffer.
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}

void LogGrab(bool& logged, const eng::Vec3& picked) {
  if (logged) return;
  logged = true;
  eng::LogLine("our target position :" + VectorText(picked));
}

}  // namespace mischief
