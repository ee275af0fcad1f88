/*
 * Registers a sprite in the world's shared sprite list while it is enabled, and cuts its unit quad
 * into the rectangles its mask leaves showing. The cut is worked out afresh from both transforms
 * on every call, so nothing has to be refreshed when the sprite or the mask moves.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderRegistry.h"
#include "engine/scene/GameObject.h"

namespace eng {

void SpriteRenderer::OnEnable() {
  RenderRegistry::Add(world().System<RenderRegistry>().sprites, this);
}
void SpriteRenderer::OnDisable() {
  RenderRegistry::Remove(world().System<RenderRegistry>().sprites, this);
}

std::vector<Vec4> SpriteRenderer::VisibleRects() const {
  const Vec4 whole(-0.5f, -0.5f, 0.5f, 0.5f);
  const Transform* m = mask.Get();
  if (!m || !m->gameObject().activeInHierarchy() || size.x == 0.0f || size.y == 0.0f)
    return {whole};
  // The mask's rectangle in the sprite's unit quad.
  const Transform& t = transform();
  const Vec3 centre = t.InverseTransformPoint(m->position());
  const Vec3 scale = m->lossyScale() / t.lossyScale();
  // Dividing by size turns local units into unit-quad units. With size.x 2, maskSize.x 1, equal
  // scales and the mask 0.5 to the right, half.x and c.x are both 0.25, so the hole spans x 0 to
  // 0.5.
  const Vec2 half = Vec2(std::abs(maskSize.x * scale.x) / std::abs(size.x),
                         std::abs(maskSize.y * scale.y) / std::abs(size.y)) *
                    0.5f;
  const Vec2 c(centre.x / size.x, centre.y / size.y);
  const Vec4 hole(std::max(c.x - half.x, -0.5f), std::max(c.y - half.y, -0.5f),
                  std::min(c.x + half.x, 0.5f), std::min(c.y + half.y, 0.5f));
  const bool overlaps = hole.x < hole.z && hole.y < hole.w;
  if (showInsideMask) return overlaps ? std::vector<Vec4>{hole} : std::vector<Vec4>{};
  if (!overlaps) return {whole};
  // The sprite less the hole: bands above and below it, and the pieces left and right of it.
  std::vector<Vec4> out;
  // The bands take the full width and the side pieces only the hole's height, so no two pieces
  // overlap and no blended pixel is drawn twice. The hole is clamped to the quad, so a side it
  // reaches gives no piece.
  if (hole.w < whole.w) out.push_back({whole.x, hole.w, whole.z, whole.w});
  if (hole.y > whole.y) out.push_back({whole.x, whole.y, whole.z, hole.y});
  if (hole.x > whole.x) out.push_back({whole.x, hole.y, hole.x, hole.w});
  if (hole.z < whole.z) out.push_back({hole.z, hole.y, whole.z, hole.w});
  return out;
}

}  // namespace eng
