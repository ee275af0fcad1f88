#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace mischief {

// Trauma-driven shake: stress adds trauma (0..1), which decays at recoverySpeed per second; the
// local pose wobbles around its default by noise scaled with trauma ^ traumaExponent.
class ShakeableTransform : public eng::Component {
 public:
  eng::Vec3 maximumTranslationShake{1.0f, 1.0f, 1.0f};
  eng::Vec3 maximumAngularShake{15.0f, 15.0f, 15.0f};  // degrees
  float frequency = 25.0f;
  float traumaExponent = 1.0f;
  float recoverySpeed = 1.0f;  // per second
  float trauma = 0.0f;
  float seed = 0.0f;  // drawn in [0, 1] when created
  eng::Vec3 defaultPos{0.0f};
  eng::Quat defaultRot{1.0f, 0.0f, 0.0f, 0.0f};

  void Shake(float stress);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace mischief
