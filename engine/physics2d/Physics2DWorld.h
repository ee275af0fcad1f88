#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics2d/RaycastHit2D.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

// The 2D physics of a World, on Box2D, in the same fixed step as 3D physics: sync transforms
// moved by code, step 0.02 s, write dynamic bodies back, then send the contact and trigger
// events gathered by Box2D's contact listener during the step.
class Physics2DWorld final : public WorldSystem {
 public:
  static constexpr uint32_t DEFAULT_RAYCAST_LAYERS = ~(1u << Layers::IGNORE_RAYCAST);

  explicit Physics2DWorld(World& world);
  ~Physics2DWorld() override;
  static Physics2DWorld& Get();  // of the current world

  void FixedStep(float dt) override;

  Vec2 gravity() const { return gravity_; }
  void SetGravity(const Vec2& g);
  // Whether queries report trigger colliders.
  bool queriesHitTriggers = true;

  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  // First hit of a ray from origin along direction within distance.
  bool Raycast(const Vec2& origin, const Vec2& direction, RaycastHit2D& hit, float distance = 1e30f,
               uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
  // Every hit, nearest first.
  std::vector<RaycastHit2D> RaycastAll(const Vec2& origin, const Vec2& direction,
                                       float distance = 1e30f,
                                       uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
  // Colliders at a point, touching a circle, or touching the box with corners a and b;
  // in creation order. The single forms return the first or null.
  std::vector<Collider2D*> OverlapPointAll(const Vec2& point, uint32_t layerMask = Layers::ALL);
  std::vector<Collider2D*> OverlapCircleAll(const Vec2& center, float radius,
                                            uint32_t layerMask = Layers::ALL);
  std::vector<Collider2D*> OverlapAreaAll(const Vec2& a, const Vec2& b,
                                          uint32_t layerMask = Layers::ALL);
  Collider2D* OverlapPoint(const Vec2& point, uint32_t layerMask = Layers::ALL);
  Collider2D* OverlapCircle(const Vec2& center, float radius, uint32_t layerMask = Layers::ALL);
  Collider2D* OverlapArea(const Vec2& a, const Vec2& b, uint32_t layerMask = Layers::ALL);

  // Applies pending scene changes to Box2D now (done before every step and query).
  void SyncTransforms();
  size_t BodyCount() const;
  int64_t StepCount() const { return steps_; }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  struct Impl;

  void AddCollider(Collider2D& c);
  void RemoveCollider(Collider2D& c);
  void ColliderChanged(Collider2D& c);
  void AddRigidbody(Rigidbody2D& rb);
  void RemoveRigidbody(Rigidbody2D& rb);
  void RigidbodyChanged(Rigidbody2D& rb);

  World& world_;
  Vec2 gravity_{0.0f, -9.81f};
  uint32_t ignore_[32] = {};
  int64_t steps_ = 0;
  std::unique_ptr<Impl> impl_;  // after the settings it is built from
};

}  // namespace eng
