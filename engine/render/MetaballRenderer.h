#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {

class Camera;
class MeshRenderer;

// Draws many small soft drops as one smooth liquid surface. Put it on the view's camera: drops
// (sprites made by DropSprite, on the layer LAYER_NAME) are drawn by a camera of its own into a
// low-resolution target where their soft edges add up, and two screen-filling quads in front
// of the view cut that picture at two levels: the lower cut, darker, is the outline, the upper
// one the surface. The view's camera stops drawing the drops' layer itself.
class MetaballRenderer final : public Component {
 public:
  static constexpr const char* LAYER_NAME = "Metaball";
  static constexpr float SURFACE_CUT = 0.5f;   // summed coverage the surface begins at
  static constexpr float OUTLINE_CUT = 0.32f;  // and the outline
  static constexpr float OUTLINE_SHADE = 0.62f;

  // The liquid's colour where drops of several colours blend (the target is cleared to it, with
  // no coverage, so a drop's soft edge keeps its own colour).
  Color fluidColor{0.3f, 0.55f, 1.0f, 1.0f};
  // The target's size against the view's: a quarter in each direction.
  int downscale = 4;
  // Distance from the camera of the plane the surface is laid on (where the drops are).
  float planeDistance = 10.0f;

  static int Layer();  // the drops' layer (claimed on first use)
  // The soft disc a drop is drawn with: alpha falling smoothly from 1 at the middle to 0 at the
  // rim. A drop's sprite should be about 2.5 times its body's diameter.
  static std::shared_ptr<Texture> DropTexture();
  // A sprite with the drop texture on `go`, on the drops' layer.
  static void DropSprite(GameObject& go, const Color& color, float size);

  Camera* DropCamera() const { return dropCamera_.Get(); }
  const std::shared_ptr<RenderTexture>& Target() const { return target_; }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Follow();
  Ref<Camera> view_;
  Ref<Camera> dropCamera_;
  Ref<MeshRenderer> surface_, outline_;
  std::shared_ptr<RenderTexture> target_;
  uint64_t frames_ = 0;
};

}  // namespace eng
