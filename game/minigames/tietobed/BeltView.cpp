/*
 * Places and tints one strap, and names the buckle that its loose end may take. The belt manager
 * calls these once for each new strap.
 */
#include "game/minigames/tietobed/BeltView.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace mischief::tietobed {

namespace {
void Tint(const eng::Ref<eng::Transform>& t, const eng::Color& colour) {
  if (!t) return;
  if (auto* r = t->gameObject().GetComponent<eng::MeshRenderer>()) r->material().SetColor(colour);
}
}  // namespace

void BeltView::SetPosition(const eng::Vec3& position, bool isLeft) {
  if (!startPoint || !endPoint) return;
  startPoint->SetPosition(position);
  const float side = isLeft ? LOOSE_END_OFFSET : -LOOSE_END_OFFSET;
  endPoint->transform().SetPosition(startPoint->position() + startPoint->right() * side);
  // Taken after the move above: recorded earlier, the loose end's home would be its old position
  // instead of the spot 0.2 beside the anchor.
  endPoint->SetOriginalPos();
}

void BeltView::SetColor(const eng::Color& colour) {
  for (const auto& m : lockMeshs) Tint(m, colour);
  Tint(bellWhip, colour);
}

void BeltView::SetPreSelectedTarget(Connectable& target) {
  if (endPoint) endPoint->preSelectedTarget = &target;
}

}  // namespace mischief::tietobed
