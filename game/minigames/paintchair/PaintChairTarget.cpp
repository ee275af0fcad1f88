/*
 * Converts a texture coordinate on the seat top into a world point.
 */
#include "game/minigames/paintchair/PaintChairTarget.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace mischief::paintchair {

eng::Vec3 PaintChairTarget::SeatPoint(eng::Vec2 uv) const {
  const eng::PaintableSurface* top = seatTop.Get();
  if (!top) return eng::Vec3(0.0f);
  const auto* r = top->gameObject().GetComponent<eng::MeshRenderer>();
  // Without a mesh there are no bounds to spread uv over, so the top's own position serves.
  if (!r || !r->mesh) return top->transform().position();
  const eng::Bounds& b = r->mesh->bounds();
  const eng::Vec3 lo = b.min, hi = b.max;
  // uv.y runs along z. The matrix is read at each call, so the point follows the turning stand.
  const eng::Vec3 local(lo.x + uv.x * (hi.x - lo.x), hi.y, lo.z + uv.y * (hi.z - lo.z));
  return eng::Vec3(top->transform().localToWorldMatrix() * eng::Vec4(local, 1.0f));
}

}  // namespace mischief::paintchair
