#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace eng {

class Collider;
class HingeJoint;
class Rigidbody;

// The 3D physics of a World, on Bullet. Each fixed step (after the components' FixedUpdate) it
// brings Bullet up to date with the scene (new and removed colliders, transforms moved by code,
// scale changes), steps 0.02 s, writes dynamic bodies back to their Transforms, then sends the
// contact and trigger events, so every physics callback runs before Update.
class PhysicsWorld final : public WorldSystem {
 public:
  // Layers a query hits by default: all but "Ignore Raycast".
  static constexpr uint32_t DEFAULT_RAYCAST_LAYERS = ~(1u << Layers::IGNORE_RAYCAST);

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  static PhysicsWorld& Get();  // of the current world

  void FixedStep(float dt) override;

  Vec3 gravity() const { return gravity_; }
  void SetGravity(const Vec3& g);
  // Whether queries with QueryTriggerInteraction::UseGlobal report triggers.
  bool queriesHitTriggers = true;

  // The collision matrix: bodies on layers a and b pass through each other, and triggers
  // between them stay silent.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  // Queries. Objects being destroyed are never hit.
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit,
               uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every hit, nearest first.
  std::vector<RaycastHit> RaycastAll(
      const Ray& ray, float maxDistance, uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Sweeps a sphere along the ray; colliders the sphere already overlaps at the start are missed.
  bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                  uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders touching or inside the sphere, in creation order.
  std::vector<Collider*> OverlapSphere(
      const Vec3& center, float radius, uint32_t layerMask = Layers::ALL,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Sweeps the body's convex shapes along direction; the body and its own triggers are skipped.
  bool SweepTest(Rigidbody& body, const Vec3& direction, float maxDistance, RaycastHit& hit,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Applies pending scene changes to Bullet now. Done before every step, and before a query
  // when anything moved, went, changed layer or was added or changed since the last sync.
  void SyncTransforms();
  int64_t StepCount() const { return steps_; }
  size_t BodyCount() const;

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class HingeJoint;
  struct Impl;

  void SyncForQuery();
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void ColliderChanged(Collider& c);
  void AddRigidbody(Rigidbody& rb);
  void RemoveRigidbody(Rigidbody& rb);
  void RigidbodyChanged(Rigidbody& rb);
  void AddJoint(HingeJoint& j);
  void RemoveJoint(HingeJoint& j);

  World& world_;
  std::unique_ptr<Impl> impl_;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  uint32_t ignore_[32] = {};
  int64_t steps_ = 0;
};

}  // namespace eng
