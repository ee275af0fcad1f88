#pragma once
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A part of a texture: uv from uvMin to uvMax (v down, as Batch2D reads them).
struct Sprite {
  std::shared_ptr<Texture> texture;
  Vec2 uvMin{0.0f, 0.0f};
  Vec2 uvMax{1.0f, 1.0f};
  // Aspect of the part in pixels (width / height), 1 without a texture.
  float Aspect() const;
};

// A coloured rectangle, optionally textured, optionally filled only in part (progress bars,
// radial timers).
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left.
  enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
  enum class RadialOrigin { Bottom, Right, Top, Left };

  Sprite sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  RadialOrigin radialOrigin = RadialOrigin::Top;
  bool fillClockwise = true;
  float fillAmount = 1.0f;
  bool preserveAspect = false;
  // Rounds the corners of a simple image (reference units, up to half the shorter side).
  float cornerRadius = 0.0f;
  int cornerSegments = 6;

  void Populate(UiDrawContext& ctx) override;
  // Adds "fillAmount" to the colour channels.
  bool SetAnimatedFloat(std::string_view property, float value) override;
  bool GetAnimatedFloat(std::string_view property, float& value) const override;
  // The triangles in window pixels (what Populate adds).
  void BuildMesh(const Canvas& canvas, const RectTransform::Geometry& geometry, Color color,
                 std::vector<Vertex2D>& vertices, std::vector<uint32_t>& indices) const;
  void BuildMesh(const Canvas& canvas, Color color, std::vector<Vertex2D>& vertices,
                 std::vector<uint32_t>& indices) const;
};

}  // namespace eng
