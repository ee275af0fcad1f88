#pragma once
#include <string>

#include "engine/input/PointerEventData.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace mischief {

// One button of the item menu: the item's picture, a tick when it is the chosen one, and the
// advertisement mark while choosing it still costs a rewarded video. It tells presses and
// releases on OnTouch (true on press, false on release) and clicks on ButtonClick.
class ButtonElement : public eng::Component {
 public:
  // The template the menu copies when a mini-game gives none.
  static constexpr const char* DEFAULT_TEMPLATE = "UI/ItemMenuButton";
  static constexpr float DEFAULT_SIZE = 220.0f;
  static constexpr float POP_SECONDS = 0.5f;

  eng::Ref<eng::Button> button;
  eng::Ref<eng::Image> thumnail;
  eng::Ref<eng::Image> checkImage;
  eng::Ref<eng::GameObject> adMark;
  // The item may be chosen without an advertisement (free, or already paid for).
  bool _adTapped = false;
  eng::Subject<bool> OnTouch;
  eng::Subject<bool> ButtonClick;

  // Fed by the button's own press and release (the button takes the pointer events).
  virtual void OnPointerDown(const eng::PointerEventData& e);
  virtual void OnPointerUp(const eng::PointerEventData& e);

  // Shows the picture and the tick and grows both from nothing over `duration`, the picture
  // fading up to full opacity meanwhile.
  void EnlargeThumbnail(float duration);

  // Builds the game's item button (rounded card, picture, tick, "AD" mark) under a parent; the
  // default template runs this.
  static ButtonElement& BuildDefault(const std::string& name, eng::GameObject* parent = nullptr);
  // Registers DEFAULT_TEMPLATE in the resources store (idempotent).
  static eng::Template DefaultTemplate();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool hooked_ = false;
};

}  // namespace mischief
