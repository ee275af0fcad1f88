#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace eng {
class Image;
}

namespace mischief {

// The banner: a strip at the bottom centre of the screen ("AdBanner"), on a canvas above the
// game's canvases and below the full-screen card. It survives scene loads.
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

 private:
  eng::Ref<eng::Image> strip_;
};

}  // namespace mischief
