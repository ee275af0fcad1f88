#pragma once
#include <cstdint>

#include "engine/physics/ForceMode.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace eng {

class PhysicsWorld;
struct PhysicsBody;

// Puts its object under physics. Dynamic bodies are moved by the simulation, which writes the
// pose back to the Transform after each step; setting the Transform by code teleports them.
// Kinematic bodies follow their Transform and push dynamic bodies out of the way. The solid
// colliders on the object and on descendants without their own Rigidbody form its shape.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float m);
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool k);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool g);
  // Linear and angular slow-down per second (0 = none).
  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  uint32_t constraints() const { return constraints_; }
  void SetConstraints(uint32_t flags);

  Vec3 velocity() const;
  void SetVelocity(const Vec3& v);
  // Radians per second around each world axis.
  Vec3 angularVelocity() const;
  void SetAngularVelocity(const Vec3& w);
  // The body's world pose as the simulation sees it.
  Vec3 position() const;
  Quat rotation() const;

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vec3& force, const Vec3& position,
                          ForceMode mode = ForceMode::Force);
  // A push away from `position` fading linearly to zero at `radius` (radius 0: no fading);
  // upwardsModifier lowers the apparent centre of the blast, lifting the body.
  void AddExplosionForce(float force, const Vec3& position, float radius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  // What the body would hit moving along direction (its own colliders aside).
  bool SweepTest(const Vec3& direction, RaycastHit& hit, float maxDistance = 1e30f,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  uint64_t serial() const { return serial_; }
  void PushSettings();  // mass, damping, gravity, constraints into the Bullet body

  float mass_ = 1.0f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  uint32_t constraints_ = RigidbodyConstraints::NONE;
  uint64_t serial_;

  PhysicsWorld* world_ = nullptr;
  PhysicsBody* body_ = nullptr;
};

}  // namespace eng
