/*
 * Supplies the rotation, angle and stepping helpers of the left-handed, degree-based API on top of
 * glm, which works in radians. Inputs at the edge of a formula, such as parallel directions,
 * rounding past 1 or zero lengths, take separate branches to avoid dividing by zero or leaving the
 * domain of asin and acos.
 */
#include "engine/scene/Math.h"

#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace eng {

namespace {
constexpr float RAD = 3.14159265358979323846f / 180.0f;
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // Values a rounding error below 360 become 0, so a tiny negative angle does not read as almost a
  // full turn; -90 still gives 270.
  if (r >= 360.0f - 1e-4f) r = 0.0f;
  return r;
}
}  // namespace

Quat AngleAxis(float degrees, const Vec3& axis) {
  // The axis may have any length except zero.
  return glm::angleAxis(degrees * RAD, glm::normalize(axis));
}

Quat Euler(const Vec3& d) {
  return AngleAxis(d.y, VEC3_UP) * AngleAxis(d.x, VEC3_RIGHT) * AngleAxis(d.z, VEC3_FORWARD);
}

Vec3 ToEuler(const Quat& q) {
  Mat3 m = glm::mat3_cast(glm::normalize(q));  // m[col][row]
  float sx = -m[2][1];
  // Rounding can push the sine just past 1, where asin gives NaN.
  sx = sx > 1.0f ? 1.0f : (sx < -1.0f ? -1.0f : sx);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(x / RAD), Wrap360(y / RAD), Wrap360(z / RAD)};
}

Quat LookRotation(const Vec3& dir, const Vec3& up) {
  float len = glm::length(dir);
  if (len < 1e-7f) return QUAT_IDENTITY;
  Vec3 f = dir / len;
  Vec3 r = glm::cross(up, f);
  // When up is parallel to the view direction the cross product vanishes, so another axis not
  // parallel to it stands in.
  if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? VEC3_UP : VEC3_RIGHT, f);
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  Mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  Vec3 a = glm::normalize(from), b = glm::normalize(to);
  float d = glm::dot(a, b);
  if (d > 0.999999f) return QUAT_IDENTITY;
  if (d < -0.999999f) {
    // Opposite directions have no unique shortest path; any axis perpendicular to a will do for
    // the half turn.
    Vec3 axis = glm::cross(VEC3_RIGHT, a);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(VEC3_UP, a);
    return glm::angleAxis(3.14159265358979323846f, glm::normalize(axis));
  }
  return glm::normalize(glm::rotation(a, b));
}

float AngleBetween(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped.
  float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
  d = d > 1.0f ? 1.0f : d;
  return 2.0f * std::acos(d) / RAD;
}

float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference is -340, which the last step turns into 20.
  float d = std::fmod(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  Vec3 d = target - current;
  float len = glm::length(d);
  if (len <= maxDelta || len < 1e-9f) return target;
  return current + d / len * maxDelta;
}

float InverseLerp(float a, float b, float v) {
  // Equal ends would divide by zero. Reversed ends work: a = 10, b = 0, v = 7.5 gives 0.25.
  if (a == b) return 0.0f;
  return Clamp01((v - a) / (b - a));
}

}  // namespace eng
