/*
 * Clicks from the pointer and from code share one gate, active and interactable; down and up run
 * the Selectable handling before notifying listeners.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::OnPointerClick(const PointerEventData&) {
  Press();
}

void Button::Press() {
  if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  onPointerDown.Invoke(e);
}

void Button::OnPointerUp(const PointerEventData& e) {
  Selectable::OnPointerUp(e);
  onPointerUp.Invoke(e);
}

}  // namespace eng
