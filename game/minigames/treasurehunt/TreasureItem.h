#pragma once
#include "engine/reactive/Subject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "game/core/ButtonElement.h"
#include "game/core/SelectableElement.h"

namespace mischief::treasurehunt {

// Something a character hides about their person: seen only through the magnifying glass (its
// models and collider are on the glass's layer), found once.
class TreasureItem : public SelectableElement {
 public:
  static constexpr float FOUND_SWELL = 1.5f;  // times its size, as it goes
  static constexpr float FOUND_SECONDS = 1.5f;
  static constexpr float THUMBNAIL_SECONDS = 0.5f;

  eng::Subject<eng::Ref<TreasureItem>> OnDetected;
  bool isDetected = false;
  eng::Ref<ButtonElement> theBtn;
  eng::Template foundedEffect;  // played where it was found
  int shownLayer = 0;           // the layer it is seen on once found

  // Found: published once, its effect played, its bar button lit up; it comes into plain sight,
  // swells and is gone.
  void Detected();
};

}  // namespace mischief::treasurehunt
