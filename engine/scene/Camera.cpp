/*
 * Works out a camera's viewport, its matrices and the conversions between screen and world.
 * Everything builds on one chain: TargetSize gives PixelRect, that gives Aspect, and WidthKeep
 * turns the aspect into the widening used by both the projection and ScreenToWorldPoint. A change
 * to that widening must reach both, or picking no longer matches the picture. Nothing is cached,
 * so changed fields take effect at the next call.
 */
#include "engine/scene/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Screen.h"
#include "engine/scene/World.h"

namespace eng {

// Searches the world on each call. A disabled camera is passed over even when it is tagged.
Camera* Camera::Main() {
  World* world = World::TryCurrent();
  if (!world) return nullptr;
  Camera* first = nullptr;
  for (Camera* cam : world->FindObjectsOfType<Camera>()) {
    if (!cam->enabled()) continue;
    if (cam->gameObject().CompareTag("MainCamera")) return cam;
    if (!first) first = cam;
  }
  return first;
}

Vec2 Camera::TargetSize() const {
  if (targetTexture) return Vec2(targetTexture->Width(), targetTexture->Height());
  return Vec2(Screen::Width(), Screen::Height());
}

Vec4 Camera::PixelRect() const {
  const Vec2 size = TargetSize();
  const float w = size.x;
  const float h = size.y;
  return Vec4(rect.x * w, rect.y * h, rect.z * w, rect.w * h);
}

float Camera::Aspect() const {
  const Vec4 px = PixelRect();
  // A viewport without height gets aspect 1, which avoids a division by zero.
  return px.w > 0.0f ? px.z / px.w : 1.0f;
}

namespace {
float gDefaultMinAspect = 0.0f;
}

float Camera::DefaultMinAspect() {
  return gDefaultMinAspect;
}
void Camera::SetDefaultMinAspect(float aspect) {
  gDefaultMinAspect = std::max(aspect, 0.0f);
}

// The factor by which the view height grows, never below 1. With a minimum aspect of 0.5 and a
// viewport of 400 by 1000 it is 0.5 / 0.4 = 1.25: a half height of 5 becomes 6.25 and the half
// width is 6.25 * 0.4 = 2.5, the same as 5 * 0.5.
float Camera::WidthKeep() const {
  const float aspect = Aspect();
  const float keep = minAspect < 0.0f ? gDefaultMinAspect : minAspect;
  return (keep > 0.0f && aspect > 0.0f && aspect < keep) ? keep / aspect : 1.0f;
}

float Camera::ViewFieldOfView() const {
  const float keep = WidthKeep();
  if (keep == 1.0f) return fieldOfView;
  // The visible height grows with the tangent of the half angle, not with the angle, so the factor
  // goes there: 60 degrees widened by 1.25 gives about 71.6.
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f) * keep;
  return glm::degrees(2.0f * std::atan(tanHalf));
}

float Camera::ViewOrthographicSize() const {
  return orthographicSize * WidthKeep();
}

Mat4 Camera::ViewMatrix() const {
  // The scene is left-handed (+Z forward); GL's camera looks down -Z, so flip Z after the
  // inverse of the camera's unscaled pose.
  const Transform& t = transform();
  Mat4 pose = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const {
  if (orthographic) {
    const float h = ViewOrthographicSize();
    const float w = h * Aspect();
    return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(ViewFieldOfView()), Aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 nearPoint = ScreenToWorldPoint(Vec3(screen, nearClipPlane));
  if (orthographic) return Ray{nearPoint, transform().forward()};
  // A second point one unit deeper under the same pixel gives the direction; in an orthographic
  // view it is the forward axis for every pixel.
  const Vec3 farPoint = ScreenToWorldPoint(Vec3(screen, nearClipPlane + 1.0f));
  return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec4 clip = ViewProjection() * Vec4(world, 1.0f);
  const Vec4 px = PixelRect();
  // Keeps the division finite for a point in the camera's own plane. Behind a perspective camera w
  // is negative and x and y come out mirrored, so callers should check that the returned z is
  // positive.
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  const Vec3 ndc = Vec3(clip) / w;
  const float x = px.x + (ndc.x * 0.5f + 0.5f) * px.z;
  const float yUp = px.y + (ndc.y * 0.5f + 0.5f) * px.w;
  const float depthAlongView = glm::dot(world - transform().position(), transform().forward());
  return Vec3(x, TargetSize().y - yUp, depthAlongView);
}

// Undoes WorldToScreenPoint. In a full 800 by 600 view, pixel (600, 150) has yUp 450 and lands at
// 0.5, 0.5 in the -1 to 1 range. A viewport without size maps to its centre.
Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  const Vec4 px = PixelRect();
  const float yUp = TargetSize().y - screen.y;
  const float ndcX = px.z > 0.0f ? (screen.x - px.x) / px.z * 2.0f - 1.0f : 0.0f;
  const float ndcY = px.w > 0.0f ? (yUp - px.y) / px.w * 2.0f - 1.0f : 0.0f;
  const Transform& t = transform();
  if (orthographic) {
    const float h = ViewOrthographicSize();
    const float w = h * Aspect();
    return t.position() + t.right() * (ndcX * w) + t.up() * (ndcY * h) + t.forward() * screen.z;
  }
  const float tanHalf = std::tan(glm::radians(ViewFieldOfView()) * 0.5f);
  // At depth z the perspective view reaches tanHalf * z above and below the axis, so the offsets
  // scale with z.
  const float y = ndcY * tanHalf * screen.z;
  const float x = ndcX * tanHalf * Aspect() * screen.z;
  return t.position() + t.right() * x + t.up() * y + t.forward() * screen.z;
}

}  // namespace eng
