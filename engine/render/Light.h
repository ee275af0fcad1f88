#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace eng {

// A directional light shining along its transform's forward. The lit shaders use the brightest
// enabled one.
class Light : public Component {
 public:
  enum class Type { Directional };
  enum class Shadows { None, Hard, Soft };
  Type type = Type::Directional;
  Color color{1.0f, 0.96f, 0.9f, 1.0f};
  float intensity = 1.0f;
  Shadows shadows = Shadows::None;
  uint32_t cullingMask = 0xffffffffu;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
