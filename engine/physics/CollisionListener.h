#pragma once

namespace eng {

class Collider;
struct Collision;

// Implemented by components that want contact and trigger events of colliders on their object
// (or, for a body made of several objects, on the object with the Rigidbody). Events arrive after
// each physics step, before Update.
class CollisionListener {
 public:
  virtual ~CollisionListener() = default;
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace eng
