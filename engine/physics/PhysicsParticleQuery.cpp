/*
 * Turns a particle's path segment into a unit direction plus length for a trigger-free cast,
 * refusing near-zero segments before the division.
 */
#include "engine/physics/PhysicsParticleQuery.h"

namespace eng {

bool PhysicsParticleQuery::Raycast(const Vec3& from, const Vec3& to, ParticleHit& hit) {
  Vec3 d = to - from;
  float len = glm::length(d);
  if (len <= 1e-7f) return false;
  RaycastHit h;
  if (!physics_.Raycast(Ray{from, d / len}, len, h, layerMask_, QueryTriggerInteraction::Ignore))
    return false;
  hit.object = h.gameObject();
  hit.point = h.point;
  hit.normal = h.normal;
  return true;
}

}  // namespace eng
