#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace eng {
class Image;
}

namespace mischief {

// The banner: a strip at the bottom centre of the screen ("AdBanner"), on a canvas above the
// game's canvases and below the full-screen card. It survives scene loads. It sits just above
// the device's bottom inset, in a slot the ad network keeps free from its start (ReserveSlot:
// Screen's reserved insets), shown or waiting for a load, so the game's safe-area canvases keep
// every button clear of it and never jump when a banner arrives.
class AdBannerView final : public eng::Component {
 public:
  static constexpr int SORT_ORDER = 29000;
  static constexpr const char* NAME = "AdBanner";
  static constexpr float HEIGHT = 170.0f;  // reference units

  // Builds the banner, hidden, at the root of the current world.
  static AdBannerView& Create();

  void SetBackground(eng::Color color);
  void SetVisible(bool visible);
  bool Visible() const;
  // The strip's height in window pixels at the current screen size (its canvas scales as the
  // game's do).
  static float PixelHeight();
  // Keeps the banner's slot at the bottom of the screen (or frees it).
  static void ReserveSlot(bool reserve);

 protected:
  void LateUpdate() override;

 private:
  eng::Ref<eng::Image> strip_;
};

}  // namespace mischief
