/*
 * Keeps a light in its world's RenderRegistry list for as long as it is enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderRegistry.h"

namespace eng {

void Light::OnEnable() {
  RenderRegistry::Add(world().System<RenderRegistry>().lights, this);
}
void Light::OnDisable() {
  RenderRegistry::Remove(world().System<RenderRegistry>().lights, this);
}

}  // namespace eng
