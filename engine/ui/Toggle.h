#pragma once
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Graphic;

// An on/off switch: a click flips it; the check graphic shows while on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;  // the check mark
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);  // tells listeners when it changes
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(const PointerEventData& e) override;

 protected:
  void Start() override;

 private:
  void ShowGraphic();
  bool isOn_ = false;
};

}  // namespace eng
