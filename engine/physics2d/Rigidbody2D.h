#pragma once
#include <cstdint>

#include "engine/physics2d/ForceMode2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace eng {

class Physics2DWorld;
struct Body2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// A 2D body in the object's x/y plane. Moving bodies write their pose back to the Transform
// after each step (z and the x/y tilt of the object are kept); setting the Transform by code
// moves the body there. The colliders on the object and on descendants without their own
// Rigidbody2D are its fixtures.
class Rigidbody2D final : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D t);
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  void SetKinematic(bool k) {
    SetBodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
  }

  float mass() const { return mass_; }
  void SetMass(float m);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float s);
  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool f);

  Vec2 velocity() const;
  void SetVelocity(const Vec2& v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  Vec2 position() const;
  float rotation() const;  // degrees

  void AddForce(const Vec2& force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(const Vec2& force, const Vec2& position,
                          ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2DWorld;
  uint64_t serial() const { return serial_; }
  void PushSettings();

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  uint64_t serial_;

  Physics2DWorld* world_ = nullptr;
  Body2D* body_ = nullptr;
};

}  // namespace eng
