#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/Image.h"

namespace mischief {

// Something a mini-game lets the player pick from its item menu (a bottle, a paint tool, a
// liquid...). Mini-games subclass it for their own items; the menu only reads the picture and
// whether choosing it costs a rewarded advertisement.
class SelectableElement : public eng::Component {
 public:
  // The picture shown on the item's button: a part of a texture, tinted by thumnailColor. An
  // item without a texture shows as a plain swatch of the colour (paints, liquids).
  eng::Sprite thumnail;
  eng::Color thumnailColor{1.0f};
  bool isRewardedAds = false;
};

}  // namespace mischief
