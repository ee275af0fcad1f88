#pragma once
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace eng {

// A polyline drawn as a camera-facing strip, width and colour blended from start to end.
class LineRenderer : public Component {
 public:
  std::vector<Vec3> points;
  bool useWorldSpace = true;  // false: points are in this object's local space
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor{1.0f};
  Color endColor{1.0f};
  // Null: unlit vertex colour.
  std::shared_ptr<Material> material;

  void SetPositions(std::vector<Vec3> p) { points = std::move(p); }
  void SetWidth(float w) { startWidth = endWidth = w; }
  void SetColor(const Color& c) { startColor = endColor = c; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
