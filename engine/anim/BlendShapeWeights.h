#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Animatable.h"
#include "engine/scene/Component.h"

namespace eng {

// Named blend-shape weights (0..100, as artists author them) of a face or body. Clips drive
// them as "blendShape.<name>"; a mesh renderer reads Weight() to deform. Only declared shapes
// are accepted, so a typo in a clip shows up as an unbound track instead of a silent value.
class BlendShapeWeights : public Component, public Animatable {
 public:
  BlendShapeWeights() = default;
  explicit BlendShapeWeights(std::vector<std::string> shapes);

  void Declare(std::string shape);
  bool Has(std::string_view shape) const;
  float Weight(std::string_view shape) const;
  // False (and nothing set) for an undeclared shape.
  bool SetWeight(std::string_view shape, float weight);
  const std::vector<std::string>& shapes() const { return names_; }

  bool SetAnimatedFloat(std::string_view property, float value) override;
  bool GetAnimatedFloat(std::string_view property, float& value) const override;

 private:
  int Index(std::string_view shape) const;
  std::vector<std::string> names_;
  std::vector<float> weights_;
};

// A setter for tweens: drives `property` on the first Animatable of owner's object that
// accepts it, and does nothing once that object is destroyed.
std::function<void(float)> AnimatedFloatSetter(Component& owner, std::string property);

}  // namespace eng
