/*
 * Declares free functions that reach the current world's 2D physics without a Physics2DWorld at
 * hand, with defaults for distance and layers.
 */
#pragma once
#include "engine/physics2d/Physics2DWorld.h"

namespace eng {

// Shorthands for the 2D physics of the current world.
namespace Physics2D {
// The default distance of 1e30 means as far as the world allows: the ray is cut to 1e5 units. On a
// miss hit keeps its old content.
bool Raycast(const Vec2& origin, const Vec2& direction, RaycastHit2D& hit, float distance = 1e30f,
             uint32_t layerMask = Physics2DWorld::DEFAULT_RAYCAST_LAYERS);
std::vector<RaycastHit2D> RaycastAll(const Vec2& origin, const Vec2& direction,
                                     float distance = 1e30f,
                                     uint32_t layerMask = Physics2DWorld::DEFAULT_RAYCAST_LAYERS);
Collider2D* OverlapPoint(const Vec2& point, uint32_t layerMask = Layers::ALL);
Collider2D* OverlapCircle(const Vec2& center, float radius, uint32_t layerMask = Layers::ALL);
std::vector<Collider2D*> OverlapCircleAll(const Vec2& center, float radius,
                                          uint32_t layerMask = Layers::ALL);
Collider2D* OverlapArea(const Vec2& a, const Vec2& b, uint32_t layerMask = Layers::ALL);
void IgnoreLayerCollision(int a, int b, bool ignore = true);
}  // namespace Physics2D

}  // namespace eng
