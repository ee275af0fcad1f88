/*
 * Records timed positions as the object moves and turns them into a ribbon on request. LateUpdate
 * drops expired stamps and adds new ones, while RibbonPoints only reads them, working out each age
 * from the current clock.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace eng {

void TrailRenderer::OnEnable() {
  RenderRegistry::Add(world().System<RenderRegistry>().trails, this);
}
void TrailRenderer::OnDisable() {
  RenderRegistry::Remove(world().System<RenderRegistry>().trails, this);
}

void TrailRenderer::LateUpdate() {
  // Stamps are in time order, so the expired ones are all at the front. This runs even when not
  // emitting, so a stopped trail still fades out.
  const double now = world().clock.Time();
  while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
  if (!emitting) return;
  const Vec3 p = transform().position();
  if (points_.empty() || glm::length(p - points_.back().position) >= minVertexDistance)
    points_.push_back({p, now});
}

std::vector<RibbonPoint> TrailRenderer::RibbonPoints() const {
  std::vector<RibbonPoint> out;
  if (!IsAlive()) return out;
  const double now = world().clock.Time();
  auto at = [&](const Vec3& pos, double t) {
    // With time 0.5, a stamp 0.125 s old has age 0.25, so widths 0.2 to 0 give 0.15. A lifetime of
    // zero skips the division.
    const float age = time > 0.0f ? Clamp01(static_cast<float>((now - t) / time)) : 1.0f;
    out.push_back({pos, Lerp(startWidth, endWidth, age), glm::mix(startColor, endColor, age)});
  };
  if (emitting) at(transform().position(), now);
  // Skips a stamp that coincides with the point before it, such as one just dropped at the head,
  // since a segment without length has no direction.
  for (auto it = points_.rbegin(); it != points_.rend(); ++it)
    if (out.empty() || glm::length(it->position - out.back().position) > 1e-6f)
      at(it->position, it->time);
  return out;
}

}  // namespace eng
