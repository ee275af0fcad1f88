#pragma once
#include <memory>
#include <string>

#include "engine/paint/PaintBrush.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace mischief {

struct Character;

// A paint layer over a built character's head, for the games that draw on faces. The head's
// sphere gets a texture of its own in the skin colour, and is turned so the texture's seam runs
// down the back of the head: the face sits in the middle of the texture (u = 0.5 at the front,
// v from the chin's pole at 0 to the crown's at 1), well away from any edge. The sphere carries a
// mesh collider on `layer`, tagged as asked, so a ray that meets it reports the texture
// coordinate it hit; paint goes on at any point on or near the head (its direction from the
// centre). The face's features (eyes, brows, mouth), the nose, ears and hair are never painted:
// they stand over the paint.
//
// UpdateCollider bakes the features as their blend shapes have them now (the eyes shut in sleep,
// say) into a second collider on the same layer and tag, so a tool that follows the finger rests
// on the visible face, lids and all.
class HeadPaintLayer : public eng::Component {
 public:
  static constexpr int TEXELS_U = 1024;  // around the head
  static constexpr int TEXELS_V = 512;   // pole to pole: square texels at the equator

  eng::Ref<eng::PaintableSurface> surface;  // on the head's sphere
  eng::Ref<eng::MeshRenderer> features;     // the face's features mesh
  eng::Ref<eng::MeshCollider> featuresCollider;
  float radius = 0.0f;

  // Adds the layer to `character`'s head (on its head joint).
  static HeadPaintLayer& AddTo(const Character& character, int layer = 0,
                               const std::string& tag = "Target");

  // The texture coordinate of the head's point in the direction of `world` from its centre.
  eng::Vec2 UvAt(const eng::Vec3& world) const;
  // The world point on the head at a texture coordinate, and the surface's outward normal there.
  eng::Vec3 PointAt(eng::Vec2 uv) const;
  eng::Vec3 NormalAt(eng::Vec2 uv) const;
  eng::Vec3 Centre() const;
  // Texels a metre at the equator (brush sizes in metres to texels).
  float TexelsPerUnit() const;
  // Whether a ray's hit is on this head (its sphere or its features).
  bool Owns(const eng::RaycastHit& hit) const;

  // A brush of `radiusMetres` at the face, of the given colour.
  eng::PaintBrush Brush(float radiusMetres, const eng::Color& colour) const;
  eng::Texture::DirtyRect PaintAt(const eng::Vec3& world, const eng::PaintBrush& brush);
  // A stroke between two points on the head (the short way round).
  eng::Texture::DirtyRect PaintStroke(const eng::Vec3& from, const eng::Vec3& to,
                                      const eng::PaintBrush& brush);
  eng::Texture::DirtyRect PaintAtUv(eng::Vec2 uv, const eng::PaintBrush& brush);

  void UpdateCollider();

 private:
  const eng::Transform* Sphere() const;
};

}  // namespace mischief
