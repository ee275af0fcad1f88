/*
 * Keeps a flat dark disc on the ground below an object. Awake makes the disc as a child, Start
 * settles the ground height, and Place then runs every LateUpdate to move, size and fade it. Place
 * sets a world position and rotation, so the parent's motion does not carry the disc along.
 */
#include "engine/render/BlobShadow.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {
// Just above the ground, so the disc never fights the ground for the same depth.
constexpr float LIFT = 0.012f;
constexpr int TEXTURE_SIZE = 64;

std::shared_ptr<Texture> MakeBlobTexture() {
  auto tex = Texture::Create(TEXTURE_SIZE, TEXTURE_SIZE, Color(0.0f));
  for (int y = 0; y < TEXTURE_SIZE; ++y)
    for (int x = 0; x < TEXTURE_SIZE; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / TEXTURE_SIZE * 2.0f - 1.0f;
      const float v = (static_cast<float>(y) + 0.5f) / TEXTURE_SIZE * 2.0f - 1.0f;
      const float r = std::sqrt(u * u + v * v);
      // Evenly dark over the middle, fading softly over the outer half.
      const float t = std::clamp((1.0f - r) / 0.55f, 0.0f, 1.0f);
      // Smoothstep of t: full strength up to r = 0.45, half at 0.725 and nothing from the rim at 1
      // outwards, so the square's corners stay clear.
      tex->SetPixel(x, y, Color(0.0f, 0.0f, 0.0f, t * t * (3.0f - 2.0f * t)));
    }
  return tex;
}
}  // namespace

std::shared_ptr<Material> BlobShadow::SharedMaterial() {
  static std::shared_ptr<Material> material = [] {
    auto m = Material::Create(Shaders::UNLIT);
    m->name = "BlobShadow";
    m->renderQueue = RenderQueue::TRANSPARENT - 10;  // before the other see-through things
    m->SetMainTexture(MakeBlobTexture());
    m->SetColor(Color(0.08f, 0.07f, 0.12f, 1.0f));
    return m;
  }();
  return material;
}

std::shared_ptr<Mesh> BlobShadow::SharedMesh() {
  static std::shared_ptr<Mesh> mesh = Primitives::Plane(1.0f, 1.0f, 1);
  return mesh;
}

void BlobShadow::Awake() {
  GameObject& disc = GameObject::Create("BlobShadow", &transform());
  renderer_ = &disc.AddComponent<MeshRenderer>(SharedMesh(), SharedMaterial());
  renderer_->castShadows = false;
  renderer_->receiveShadows = false;
  disc_ = &disc;
}

void BlobShadow::Start() {
  if (std::isnan(groundHeight)) groundHeight = transform().position().y;
  Place();
}

void BlobShadow::LateUpdate() {
  Place();
}

void BlobShadow::Place() {
  GameObject* disc = disc_.Get();
  MeshRenderer* r = renderer_.Get();
  if (!disc || !r) return;
  const Vec3 at = transform().position();
  const float height = at.y - groundHeight;
  // A dip of less than 0.1 below the ground still counts as standing on it; rise then clamps to 0.
  const bool shown = height > -0.1f && height < fadeHeight;
  if (disc->activeSelf() != shown) disc->SetActive(shown);
  if (!shown) return;
  const float rise = std::clamp(height / fadeHeight, 0.0f, 1.0f);
  Transform& t = disc->transform();
  t.SetPosition(Vec3(at.x + offset.x, groundHeight + LIFT, at.z + offset.y));
  t.SetRotation(QUAT_IDENTITY);
  // The parent's scale must not stretch the disc: undo it.
  const Vec3 parentScale = transform().lossyScale();
  // Halfway to fadeHeight the disc has 0.75 of its size and half its opacity: 0.38 becomes 0.19.
  const float grow = 1.0f - 0.5f * rise;
  // With a parent scale of 2, a wanted 0.6 becomes 0.3 locally; a scale near zero is left out
  // rather than divided by.
  auto undo = [](float want, float s) { return std::abs(s) > 1e-6f ? want / s : want; };
  t.SetLocalScale(
      Vec3(undo(size.x * grow, parentScale.x), 1.0f, undo(size.y * grow, parentScale.z)));
  const float alpha = opacity * (1.0f - rise);
  // Writes the colour only when alpha is off by more than 0.001, so an object at rest causes no
  // material updates.
  if (std::abs(r->material().color().a - alpha) > 1e-3f) {
    Color c = r->material().color();
    c.a = alpha;
    r->material().SetColor(c);
  }
}

}  // namespace eng
