#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace eng {

class MeshRenderer;
class Material;
class Mesh;

// A soft round shadow on the ground under its object: a flat, see-through dark disc drawn after
// the opaque scene, so whatever stands on it hides its middle. It stays flat and under the
// object whatever the object does, shrinks and fades as the object rises, and goes when the
// object sinks below the ground (into a hole). Cheaper than a shadow map by far: one small
// draw each, and what grounds characters and props on a phone screen.
class BlobShadow final : public Component {
 public:
  Vec2 size{0.6f, 0.6f};  // world width (x) and depth (z) of the disc at rest
  float opacity = 0.38f;
  // The ground's height; NaN: where the object stands when the shadow starts.
  float groundHeight = std::numeric_limits<float>::quiet_NaN();
  float fadeHeight = 2.0f;  // at this height above the ground the shadow is gone
  // The disc's offset from the object, in world x and z (a prop whose middle is not its origin).
  Vec2 offset{0.0f};

  // The disc itself (a child object), for tests.
  GameObject* Disc() const { return disc_.Get(); }

  // The shared see-through material and mesh every blob shadow draws with.
  static std::shared_ptr<Material> SharedMaterial();
  static std::shared_ptr<Mesh> SharedMesh();

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void Place();
  Ref<GameObject> disc_;
  Ref<MeshRenderer> renderer_;
};

}  // namespace eng
