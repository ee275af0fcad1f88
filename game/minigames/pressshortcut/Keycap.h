#pragma once
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/toolkit/FingerKey.h"

namespace mischief::pressshortcut {

class PressShortcutManager;

// One key of the keyboard. Wide keys (shift, space) carry further check points, so a finger
// dropped over any part of them is near.
class Keycap final : public FingerKey {
 public:
  static constexpr float PRESS_DEPTH = 0.1f;
  static constexpr float PRESS_DELAY = 0.1f;
  static constexpr float PRESS_SECONDS = 0.2f;
  static constexpr float RELEASE_SECONDS = 0.15f;

  std::string keyId;
  float originalY = 0.0f;
  float pressedY = 0.0f;
  std::vector<eng::Ref<eng::Transform>> additionalPostionCheck;
  eng::Ref<eng::MeshRenderer> cap;  // the coloured body
  eng::Ref<PressShortcutManager> manager;

  void Press(bool pressed) override;
  void SetTargetKey();
  // Least distance on x and z from `point` to the key or any of its check points.
  float MinimumDistance(const eng::Vec3& point) const override;

 protected:
  void Start() override;

 private:
  void SetColor(const eng::Color& c);
};

}  // namespace mischief::pressshortcut
