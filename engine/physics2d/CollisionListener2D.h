#pragma once

namespace eng {

class Collider2D;
struct Collision2D;

// Implemented by components that want the 2D contact and trigger events of colliders on their
// object (or on the object of the body they belong to). Sent after each physics step.
class CollisionListener2D {
 public:
  virtual ~CollisionListener2D() = default;
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace eng
