#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderRegistry.h"

namespace eng {

void SpriteRenderer::OnEnable() {
  RenderRegistry::Add(world().System<RenderRegistry>().sprites, this);
}
void SpriteRenderer::OnDisable() {
  RenderRegistry::Remove(world().System<RenderRegistry>().sprites, this);
}

}  // namespace eng
