/*
 * Holds an on/off value that clicks flip, and enables its graphic to match it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace eng {

void Toggle::Start() {
  Selectable::Start();
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
  // Setting the same value again stops here, so listeners hear only real changes.
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace eng
