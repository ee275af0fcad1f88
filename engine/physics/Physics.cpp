/*
 * Free functions that forward to the PhysicsWorld given by PhysicsWorld::Get(). It is looked up on
 * each call, so no state is kept here.
 */
#include "engine/physics/Physics.h"

namespace eng::Physics {

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
             QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().Raycast(ray, maxDistance, hit, layerMask, triggers);
}

// The same query as above with distance and hit swapped; both reach the world in one order.
bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, uint32_t layerMask,
             QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().Raycast(ray, maxDistance, hit, layerMask, triggers);
}

bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
             uint32_t layerMask, QueryTriggerInteraction triggers) {
  // Normalizing makes maxDistance count in world units whatever the length of `direction`. A zero
  // vector has no direction and normalizes to NaN, so callers must rule it out. The overloads
  // taking a Ray pass its direction on as given.
  return Raycast(Ray{origin, glm::normalize(direction)}, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                   QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().RaycastAll(ray, maxDistance, layerMask, triggers);
}

bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                uint32_t layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().SphereCast(ray, radius, hit, maxDistance, layerMask, triggers);
}

// The result holds plain pointers, so do not keep them beyond the colliders' lifetime.
std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                     QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().OverlapSphere(center, radius, layerMask, triggers);
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore);
}
bool GetIgnoreLayerCollision(int a, int b) {
  return PhysicsWorld::Get().GetIgnoreLayerCollision(a, b);
}
Vec3 Gravity() {
  return PhysicsWorld::Get().gravity();
}
// Affects the whole current world, not just one body.
void SetGravity(const Vec3& g) {
  PhysicsWorld::Get().SetGravity(g);
}

}  // namespace eng::Physics
