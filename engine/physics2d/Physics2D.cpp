/*
 * Forwards each free function to the Physics2DWorld of the current world, looked up anew on every
 * call, so nothing here goes stale when the current world changes. The queries sync transforms
 * first, which can send exit events to listeners before the result comes back.
 */
#include "engine/physics2d/Physics2D.h"

namespace eng::Physics2D {

bool Raycast(const Vec2& origin, const Vec2& direction, RaycastHit2D& hit, float distance,
             uint32_t layerMask) {
  return Physics2DWorld::Get().Raycast(origin, direction, hit, distance, layerMask);
}
std::vector<RaycastHit2D> RaycastAll(const Vec2& origin, const Vec2& direction, float distance,
                                     uint32_t layerMask) {
  return Physics2DWorld::Get().RaycastAll(origin, direction, distance, layerMask);
}
Collider2D* OverlapPoint(const Vec2& point, uint32_t layerMask) {
  return Physics2DWorld::Get().OverlapPoint(point, layerMask);
}
// With several overlapping colliders this gives the one with the lowest serial, not the nearest.
Collider2D* OverlapCircle(const Vec2& center, float radius, uint32_t layerMask) {
  return Physics2DWorld::Get().OverlapCircle(center, radius, layerMask);
}
std::vector<Collider2D*> OverlapCircleAll(const Vec2& center, float radius, uint32_t layerMask) {
  return Physics2DWorld::Get().OverlapCircleAll(center, radius, layerMask);
}
Collider2D* OverlapArea(const Vec2& a, const Vec2& b, uint32_t layerMask) {
  return Physics2DWorld::Get().OverlapArea(a, b, layerMask);
}
void IgnoreLayerCollision(int a, int b, bool ignore) {
  Physics2DWorld::Get().IgnoreLayerCollision(a, b, ignore);
}

}  // namespace eng::Physics2D
