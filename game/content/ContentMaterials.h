#pragma once
#include <cstddef>
#include <memory>

#include "engine/render/Material.h"

namespace mischief {

// Materials shared by all content, cached per colour (to 8 bits a channel) so that equal colours
// share one material and the renderer can batch them. They are shared: to tint one object, edit
// its renderer's own copy (MeshRenderer::material()), never the returned material.
namespace ContentMaterials {
std::shared_ptr<eng::Material> Lit(const eng::Color& colour);
std::shared_ptr<eng::Material> Unlit(const eng::Color& colour);
// Lit, self-lit by its own colour: lamp bulbs, phone screens.
std::shared_ptr<eng::Material> Glowing(const eng::Color& colour);
// Alpha-blended lit material (glass, water); colour.a is the opacity.
std::shared_ptr<eng::Material> Transparent(const eng::Color& colour);
// Lit, coloured by the mesh's vertex colours (the faces).
std::shared_ptr<eng::Material> LitVertexColour();
size_t CachedCount();
// Drops the cache (materials already handed out live on with their renderers).
void ClearCache();
}  // namespace ContentMaterials

}  // namespace mischief
