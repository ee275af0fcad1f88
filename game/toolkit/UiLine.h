#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/ui/Image.h"

namespace mischief {

// A straight line between two canvas points (reference units, y up, from the canvas's bottom
// left), drawn as a thin rotated image with round ends. It shows only while it has two points;
// set the count to 0 to hide it. Its object must sit under an element that spans the whole
// canvas, so that canvas points and its parent's space agree.
class UiLine : public eng::Component {
 public:
  float width = 18.0f;

  int positionCount() const { return static_cast<int>(points_.size()); }
  void SetPositionCount(int count);
  eng::Vec2 GetPosition(int index) const { return points_.at(static_cast<size_t>(index)); }
  void SetPosition(int index, eng::Vec2 canvasPoint);
  void SetColor(const eng::Color& colour);
  eng::Color color() const;

  // A line object under `parent` (an element spanning the canvas; null: the scene root, for a
  // template), with no points.
  static UiLine& Create(eng::Transform* parent, const std::string& name = "Line");

 protected:
  void Awake() override;

 private:
  void Apply();
  std::vector<eng::Vec2> points_;
  eng::Ref<eng::Image> image_;
};

}  // namespace mischief
