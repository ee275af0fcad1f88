#pragma once
#include <cmath>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/toolkit/MySlider.h"

namespace mischief::makeexpression {

// One slider, placed on the face: its bar on the screen drives a group of face shapes, the
// upper half of its travel one group and the lower half the other.
class ExpressionSlider final : public eng::Component {
 public:
  bool shortSliderBar = false;
  eng::Ref<MySlider> sliderBar;
  float defaultVal = 0.5f;
  float rightVal = 1.0f;
  float acceptRange = 0.1f;
  std::vector<int> UpperKeys;  // face shape indexes
  std::vector<int> LowerKeys;
  float currentVal = 0.5f;

  void SetUpValue(float defaultValue, float rightValue);
  void UpdateSliderValue(float val);
  // Compared in single precision: with 1 to reach and 0.1 of tolerance, 0.91 is right and 0.9
  // is not.
  bool IsRight() const { return std::abs(currentVal - rightVal) < acceptRange; }
  void Hide();
  void UpdateFacial(eng::MeshRenderer& face) const;

 protected:
  void Start() override;
};

}  // namespace mischief::makeexpression
