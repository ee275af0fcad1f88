#pragma once
#include "engine/scene/Math.h"

namespace mischief {

// A material's base colour and its glow colour, switched together.
struct MaterialColorSet {
  eng::Color Color{1.0f};
  eng::Color Emission{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace mischief
