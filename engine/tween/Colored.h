#pragma once
#include "engine/scene/Math.h"

namespace eng {

// Anything with a colour that colour and alpha tweens can drive (UI images and texts,
// materials, sprites). Implemented by the modules that own such components.
class Colored {
 public:
  virtual ~Colored() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(const Color& c) = 0;
};

}  // namespace eng
