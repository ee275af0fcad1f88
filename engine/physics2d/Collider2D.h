#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;
struct b2Transform;

namespace eng {

class Physics2DWorld;
class Rigidbody2D;
struct Body2D;

// Base of the 2D colliders. The shape lies in the object's x/y plane (z is ignored), offset by
// `offset` in local units and scaled by the transform's x/y scale. Without a Rigidbody2D on the
// object or an ancestor it is static; moving its transform by code moves it.
class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  Vec2 offset() const { return offset_; }
  void SetOffset(const Vec2& o);
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool t);
  float friction() const { return friction_; }
  void SetFriction(float f);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float b);
  float density() const { return density_; }
  void SetDensity(float d);

  Rigidbody2D* attachedRigidbody() const;
  uint64_t serial() const { return serial_; }
  // True when the world point lies inside the shape.
  bool OverlapPoint(const Vec2& point) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void GeometryChanged();

  // A point of the shape, in the object's local 2D space, mapped into the body's space.
  struct Placement {
    Vec2 position{0.0f};  // the object's origin in body space
    float angle = 0.0f;   // radians
    Vec2 scale{1.0f};
    Vec2 Map(const Vec2& local) const;
  };

 private:
  friend class Physics2DWorld;
  // Adds this collider's fixtures to body, using def for the shared settings.
  virtual void BuildFixtures(b2Body& body, b2FixtureDef& def, const Placement& at,
                             std::vector<b2Fixture*>& out) = 0;

  Vec2 offset_{0.0f};
  bool isTrigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;
  float density_ = 1.0f;
  uint64_t serial_;

  Physics2DWorld* world_ = nullptr;
  Body2D* body_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  Vec2 builtScale_{1.0f};
  Vec2 placedAt_{0.0f};
  float placedAngle_ = 0.0f;
  uint64_t seenVersion_ = 0;
  int layer_ = 0;
  uint64_t listenStamp_ = 0;  // step at which listens_ was found
  bool listens_ = false;
};

}  // namespace eng
