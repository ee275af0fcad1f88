/*
 * Serves shared materials from one static map keyed by kind and packed colour. The public
 * functions only choose the kind; Get returns the stored material or creates and sets it up on
 * first request. Equal requests therefore yield the same pointer until ClearCache empties the map,
 * after which new ones are made.
 */
#include "game/content/ContentMaterials.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace mischief::ContentMaterials {

namespace {
enum class Kind : uint8_t { Lit, Unlit, Glowing, Transparent, VertexColour };

uint32_t Pack(const eng::Color& c) {
  auto q = [](float v) {
    // Rounds to the nearest of 256 steps: 0.500 gives 127.5 and 0.501 gives 127.8, so both become
    // 128 and share a key. Values outside 0..1 share the key of the nearest limit.
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return q(c.r) << 24 | q(c.g) << 16 | q(c.b) << 8 | q(c.a);
}

std::map<std::pair<Kind, uint32_t>, std::shared_ptr<eng::Material>>& Cache() {
  static std::map<std::pair<Kind, uint32_t>, std::shared_ptr<eng::Material>> cache;
  return cache;
}

std::shared_ptr<eng::Material> Get(Kind kind, const eng::Color& colour) {
  // A miss inserts a null pointer, and the reference lets the assignment below fill that same map
  // entry.
  auto& slot = Cache()[{kind, Pack(colour)}];
  if (slot) return slot;
  const char* shader = kind == Kind::Unlit          ? eng::Shaders::UNLIT
                       : kind == Kind::VertexColour ? eng::Shaders::LIT_VERTEX_COLOR
                                                    : eng::Shaders::LIT;
  slot = eng::Material::Create(shader);
  slot->SetColor(colour);
  if (kind == Kind::Glowing) {
    slot->EnableKeyword("_EMISSION");
    slot->SetColor("_EmissionColor", colour * 0.6f);
  }
  if (kind == Kind::Transparent) slot->renderQueue = eng::RenderQueue::TRANSPARENT;
  slot->name =
      "Content" + std::to_string(static_cast<int>(kind)) + "_" + std::to_string(Pack(colour));
  return slot;
}
}  // namespace

std::shared_ptr<eng::Material> Lit(const eng::Color& colour) {
  return Get(Kind::Lit, colour);
}
std::shared_ptr<eng::Material> Unlit(const eng::Color& colour) {
  return Get(Kind::Unlit, colour);
}
std::shared_ptr<eng::Material> Glowing(const eng::Color& colour) {
  return Get(Kind::Glowing, colour);
}
std::shared_ptr<eng::Material> Transparent(const eng::Color& colour) {
  return Get(Kind::Transparent, colour);
}
std::shared_ptr<eng::Material> LitVertexColour() {
  // The fixed white keeps this kind to a single cache entry.
  return Get(Kind::VertexColour, eng::Color(1.0f));
}
size_t CachedCount() {
  return Cache().size();
}
void ClearCache() {
  Cache().clear();
}

}  // namespace mischief::ContentMaterials
