/*
 * Gives an object a texture to paint on and passes brush work to Stamp and StampLine. Waking binds
 * the texture to the renderer's material and may add a mesh collider, so that a ray hit carries
 * the coordinate PaintAtHit paints at. The texture is made by the first call that needs it;
 * changes to width, height or fill after that do not reach it.
 */
#include "engine/paint/PaintableSurface.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

const std::shared_ptr<Texture>& PaintableSurface::texture() {
  // After SetTexture(nullptr) this makes a fresh texture from the fields.
  if (!texture_) texture_ = Texture::Create(width, height, fill);
  return texture_;
}

void PaintableSurface::SetTexture(std::shared_ptr<Texture> tex) {
  texture_ = std::move(tex);
  Bind();
}

void PaintableSurface::Awake() {
  Bind();
  // The mesh must already be on the renderer here; one assigned after waking gets no collider from
  // this code.
  if (addCollider && !gameObject().GetComponent<Collider>())
    if (auto* r = gameObject().GetComponent<MeshRenderer>(); r && r->mesh)
      gameObject().AddComponent<MeshCollider>().SetMesh(CollisionMeshOf(*r->mesh));
}

void PaintableSurface::Bind() {
  auto* r = gameObject().GetComponent<MeshRenderer>();
  // Bind runs only from Awake and SetTexture, so a renderer or material added later needs
  // SetTexture to show the paint.
  if (!r || r->sharedMaterials().empty()) return;
  r->material(materialIndex).SetTexture(textureProperty, texture());
}

Texture::DirtyRect PaintableSurface::PaintAt(Vec2 uv, const PaintBrush& brush) {
  return Stamp(*texture(), uv, brush);
}

Texture::DirtyRect PaintableSurface::PaintStroke(Vec2 fromUv, Vec2 toUv, const PaintBrush& brush) {
  return StampLine(*texture(), fromUv, toUv, brush);
}

bool PaintableSurface::PaintAtHit(const RaycastHit& hit, const PaintBrush& brush,
                                  Texture::DirtyRect* touched) {
  // A hit on this object returns true even if the stamp touched no texel; check `touched` for
  // that.
  if (hit.gameObject() != &gameObject()) return false;
  const Texture::DirtyRect r = PaintAt(hit.textureCoord, brush);
  if (touched) *touched = r;
  return true;
}

float PaintableSurface::TexelsPerUnit() const {
  auto* r = gameObject().GetComponent<MeshRenderer>();
  const int w = texture_ ? texture_->width() : width;
  if (!r || !r->mesh || r->mesh->indices.size() < 3 || r->mesh->uvs.size() < 3) return 0.0f;
  const Mesh& m = *r->mesh;
  const Mat4 toWorld = transform().localToWorldMatrix();
  const Vec3 p0 = Vec3(toWorld * Vec4(m.positions[m.indices[0]], 1.0f));
  const Vec3 e1 = Vec3(toWorld * Vec4(m.positions[m.indices[1]], 1.0f)) - p0;
  const Vec3 e2 = Vec3(toWorld * Vec4(m.positions[m.indices[2]], 1.0f)) - p0;
  const float du1 = m.uvs[m.indices[1]].x - m.uvs[m.indices[0]].x;
  const float du2 = m.uvs[m.indices[2]].x - m.uvs[m.indices[0]].x;
  // The gradient of u over the triangle's plane: g = a e1 + b e2 with g.e1 = du1, g.e2 = du2.
  const float g11 = glm::dot(e1, e1), g12 = glm::dot(e1, e2), g22 = glm::dot(e2, e2);
  // Near zero when the edges are parallel or vanish, which leaves no plane to solve in.
  const float det = g11 * g22 - g12 * g12;
  if (std::abs(det) < 1e-12f) return 0.0f;
  // With e1 = (2,0,0), e2 = (0,1,0), du1 = 1 and du2 = 0, a is 0.25 and the gradient 0.5, so a 512
  // wide texture has 256 texels per unit.
  const float a = (du1 * g22 - du2 * g12) / det;
  const float b = (du2 * g11 - du1 * g12) / det;
  return glm::length(a * e1 + b * e2) * static_cast<float>(w);
}

CollisionMesh PaintableSurface::CollisionMeshOf(const Mesh& mesh) {
  CollisionMesh c;
  c.positions = mesh.positions;
  if (mesh.uvs.size() == mesh.positions.size()) c.uvs = mesh.uvs;
  c.indices = mesh.indices;
  return c;
}

}  // namespace eng
