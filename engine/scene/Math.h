#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

// The coordinate system is left-handed: x right, y up, z forward (into the screen).
// Angles in the game's API are degrees; rotations are quaternions.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;
// RGBA, each 0..1.
using Color = glm::vec4;

inline constexpr Vec3 VEC3_ZERO{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 VEC3_ONE{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 VEC3_RIGHT{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 VEC3_UP{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 VEC3_FORWARD{0.0f, 0.0f, 1.0f};
inline const Quat QUAT_IDENTITY{1.0f, 0.0f, 0.0f, 0.0f};

// A half-line: origin plus t * direction (direction normalised), t >= 0.
struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};
  Vec3 GetPoint(float t) const { return origin + direction * t; }
};

// Euler angles in degrees, applied z, then x, then y (roll, pitch, yaw).
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
  return Euler(Vec3(x, y, z));
}
// The inverse of Euler; each angle in [0, 360).
Vec3 ToEuler(const Quat& q);
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation whose forward (z) looks along dir, with up as close to `up` as possible.
Quat LookRotation(const Vec3& dir, const Vec3& up = VEC3_UP);
// Shortest-path rotation from one direction to another.
Quat FromToRotation(const Vec3& from, const Vec3& to);
float AngleBetween(const Quat& a, const Quat& b);  // degrees
float DeltaAngle(float current, float target);     // degrees in (-180, 180]
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float InverseLerp(float a, float b, float v);
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
inline float Clamp01(float v) {
  return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace eng
