/*
 * Enters a line in its world's RenderRegistry list on enable and removes it on disable.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/RenderRegistry.h"

namespace eng {

void LineRenderer::OnEnable() {
  RenderRegistry::Add(world().System<RenderRegistry>().lines, this);
}
void LineRenderer::OnDisable() {
  RenderRegistry::Remove(world().System<RenderRegistry>().lines, this);
}

}  // namespace eng
