/*
 * Turns a built character's head sphere into a paintable surface and converts between world points
 * and its texture. AddTo must run first, since it fills the references and the radius that the
 * other methods read. Painting at a world point goes through UvAt to a texture coordinate and then
 * to the surface, while PointAt and NormalAt go the opposite way. UpdateCollider stands apart from
 * painting and reshapes only the features' collider.
 */
#include "game/content/HeadPaintLayer.h"

#include <cmath>
#include <numbers>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/CharacterBuilder.h"

namespace mischief {

namespace {
constexpr float PI = std::numbers::pi_v<float>;
// The sphere's u runs from +x round through +z; turned a quarter about y, its middle (u = 0.5)
// faces +z, the way a character looks.
constexpr float SEAM_TURN = 90.0f;
}  // namespace

HeadPaintLayer& HeadPaintLayer::AddTo(const Character& character, int layer,
                                      const std::string& tag) {
  eng::Transform& head = *character.head;
  HeadPaintLayer& paint = head.gameObject().AddComponent<HeadPaintLayer>();
  eng::GameObject* sphere = nullptr;
  for (eng::Transform* child : head.children())
    if (child->gameObject().name == "HeadMesh") sphere = &child->gameObject();
  // With no sphere the component is still returned, but its surface stays null and its radius 0;
  // the methods below check for that, so painting then returns an empty rectangle.
  if (!sphere) return paint;
  auto* r = sphere->GetComponent<eng::MeshRenderer>();
  // Half the mesh's width in its own units, before any transform scale; PointAt and TexelsPerUnit
  // apply the scale themselves.
  paint.radius = r && r->mesh ? r->mesh->bounds().Size().x * 0.5f : 0.0f;
  sphere->transform().SetLocalEulerAngles(eng::Vec3(0.0f, SEAM_TURN, 0.0f));
  sphere->layer = layer;
  sphere->tag = tag;
  if (r) r->SetSharedMaterial(eng::Material::Create(eng::Shaders::LIT));
  auto& surface = sphere->AddComponent<eng::PaintableSurface>();
  surface.width = TEXELS_U;
  surface.height = TEXELS_V;
  surface.fill = character.look.skin;
  // Outside a build the surface has woken already, with a texture of its defaults.
  surface.SetTexture(eng::Texture::Create(TEXELS_U, TEXELS_V, character.look.skin));
  paint.surface = &surface;
  if (character.face) {
    paint.features = character.face;
    eng::GameObject& face = character.face->gameObject();
    face.layer = layer;
    face.tag = tag;
    paint.featuresCollider = &face.AddComponent<eng::MeshCollider>();
  }
  return paint;
}

const eng::Transform* HeadPaintLayer::Sphere() const {
  return surface ? &surface->transform() : nullptr;
}

eng::Vec3 HeadPaintLayer::Centre() const {
  const eng::Transform* s = Sphere();
  return s ? s->position() : transform().position();
}

// Works in the sphere's local space, so the head's pose and SEAM_TURN are already undone. Only
// direction counts: local -x gives u = 0.5, and a point on the equator gives v = 0.5. A point at
// the centre has no direction and falls back to the middle of the texture.
eng::Vec2 HeadPaintLayer::UvAt(const eng::Vec3& world) const {
  const eng::Transform* s = Sphere();
  if (!s) return eng::Vec2(0.5f);
  const eng::Vec3 local = s->InverseTransformPoint(world);
  const float len = glm::length(local);
  if (len < 1e-6f) return eng::Vec2(0.5f);
  const eng::Vec3 d = local / len;
  float u = std::atan2(d.z, d.x) / (2.0f * PI);
  // atan2 gives -pi..pi, so the negative half is moved up: local -z gives -0.25, which becomes
  // 0.75.
  if (u < 0.0f) u += 1.0f;
  const float v = (std::asin(std::clamp(d.y, -1.0f, 1.0f)) + PI * 0.5f) / PI;
  return {u, v};
}

// Inverse of the angles in UvAt, turned by rotation alone so that position and scale don't enter
// the normal.
eng::Vec3 HeadPaintLayer::NormalAt(eng::Vec2 uv) const {
  const eng::Transform* s = Sphere();
  const float a = 2.0f * PI * uv.x, t = PI * (uv.y - 0.5f);
  const eng::Vec3 local(std::cos(t) * std::cos(a), std::sin(t), std::cos(t) * std::sin(a));
  return s ? glm::normalize(s->rotation() * local) : local;
}

eng::Vec3 HeadPaintLayer::PointAt(eng::Vec2 uv) const {
  const eng::Transform* s = Sphere();
  const float a = 2.0f * PI * uv.x, t = PI * (uv.y - 0.5f);
  const eng::Vec3 local =
      radius * eng::Vec3(std::cos(t) * std::cos(a), std::sin(t), std::cos(t) * std::sin(a));
  return s ? s->TransformPoint(local) : local;
}

float HeadPaintLayer::TexelsPerUnit() const {
  const eng::Transform* s = Sphere();
  const float scale = s ? s->lossyScale().x : 1.0f;
  // The texture's width spread over the equator's length: a radius of 0.1 at scale 1 gives 1024 /
  // 0.628, about 1630 texels a unit.
  return radius > 0.0f ? TEXELS_U / (2.0f * PI * radius * scale) : 0.0f;
}

bool HeadPaintLayer::Owns(const eng::RaycastHit& hit) const {
  const eng::GameObject* go = hit.gameObject();
  if (!go) return false;
  return (surface && go == &surface->gameObject()) || (features && go == &features->gameObject());
}

eng::PaintBrush HeadPaintLayer::Brush(float radiusMetres, const eng::Color& colour) const {
  eng::PaintBrush b;
  // At least one texel, however small the brush or when the radius is unknown and the density is
  // 0.
  b.radius = std::max(1.0f, radiusMetres * TexelsPerUnit());
  b.hardness = 0.75f;
  b.color = colour;
  return b;
}

eng::Texture::DirtyRect HeadPaintLayer::PaintAtUv(eng::Vec2 uv, const eng::PaintBrush& brush) {
  if (!surface) return {};
  return surface->PaintAt(uv, brush);
}

eng::Texture::DirtyRect HeadPaintLayer::PaintAt(const eng::Vec3& world,
                                                const eng::PaintBrush& brush) {
  return PaintAtUv(UvAt(world), brush);
}

eng::Texture::DirtyRect HeadPaintLayer::PaintStroke(const eng::Vec3& from, const eng::Vec3& to,
                                                    const eng::PaintBrush& brush) {
  if (!surface) return {};
  eng::Vec2 a = UvAt(from), b = UvAt(to);
  // A stroke over the seam would cross the whole texture the long way: it paints at its end only.
  if (std::abs(a.x - b.x) > 0.5f) return surface->PaintAt(b, brush);
  return surface->PaintStroke(a, b, brush);
}

// Takes the mesh as currently posed, so it has to be called again after the blend weights change
// for the collider to follow.
void HeadPaintLayer::UpdateCollider() {
  eng::MeshRenderer* r = features.Get();
  eng::MeshCollider* c = featuresCollider.Get();
  if (!r || !c) return;
  const eng::Mesh* posed = r->RenderMesh();
  if (!posed) return;
  c->SetMesh(eng::PaintableSurface::CollisionMeshOf(*posed));
}

}  // namespace mischief
