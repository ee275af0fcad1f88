#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace mischief::printer {

// The flash of a frame around a tray when a cartridge clicks in: hidden until StartEffect,
// which shows it, grows it and fades it out.
class FrameHandler final : public eng::Component {
 public:
  static constexpr float GROW_SECONDS = 0.75f;
  static constexpr float FADE_SECONDS = 1.5f;
  static constexpr float END_SCALE_X = 0.25f;
  static constexpr float END_SCALE_Y = 0.35f;

  eng::Ref<eng::SpriteRenderer> sprite;  // on this object; taken when created if unset

  void StartEffect();
  bool IsShown() const { return sprite && sprite->enabled(); }

 protected:
  void Awake() override;

 private:
  eng::Vec3 restScale_{1.0f};
};

}  // namespace mischief::printer
