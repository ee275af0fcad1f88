#pragma once
#include <string_view>

namespace eng {

// A component whose named float values animation clips and tweens may drive (blend-shape
// weights such as "blendShape.Smile", material values such as "material._Fill").
class Animatable {
 public:
  virtual ~Animatable() = default;
  // Returns false when the component has no such property.
  virtual bool SetAnimatedFloat(std::string_view property, float value) = 0;
  virtual bool GetAnimatedFloat(std::string_view property, float& value) const = 0;
};

}  // namespace eng
