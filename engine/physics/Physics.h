/*
 * Declares short calls for queries and settings of the current physics world, with defaults so
 * that callers can name just a ray and a hit. Settings changed here belong to that world and are
 * seen by its other users.
 */
#pragma once
#include "engine/physics/PhysicsWorld.h"

namespace eng {

// Shorthands for the physics of the current world.
namespace Physics {
inline constexpr uint32_t DEFAULT_RAYCAST_LAYERS = PhysicsWorld::DEFAULT_RAYCAST_LAYERS;
// Large but finite, so a ray's end point can still be computed from it without infinities or NaN.
inline constexpr float INFINITY_DISTANCE = 1e30f;

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITY_DISTANCE,
             uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// `maxDistance` has no default here, which keeps a call with just a ray and a hit unambiguous.
bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit,
             uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
             float maxDistance = INFINITY_DISTANCE, uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::vector<RaycastHit> RaycastAll(
    const Ray& ray, float maxDistance = INFINITY_DISTANCE,
    uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool SphereCast(const Ray& ray, float radius, RaycastHit& hit,
                float maxDistance = INFINITY_DISTANCE, uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Unlike the casts, this starts from all layers, so pass a mask to leave some out.
std::vector<Collider*> OverlapSphere(
    const Vec3& center, float radius, uint32_t layerMask = Layers::ALL,
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Pass false as the last argument to let the two layers collide again.
void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);
Vec3 Gravity();
void SetGravity(const Vec3& g);
}  // namespace Physics

}  // namespace eng
