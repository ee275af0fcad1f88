/*
 * Tracks whether a pointer is over and pressing an element, and turns that into a state and a
 * tint. The pointer handlers set two flags and retint at once; LateUpdate retints as well, which
 * picks up changes that come without a pointer event, such as a canvas group being switched off.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // The climb starts at this object, so a group beside the control counts as well as those above
  // it.
  for (const Transform* t = &transform(); t; t = t->parent())
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
      if (g->enabled() && !g->interactable) return false;
  return true;
}

Selectable::State Selectable::CurrentState() const {
  // The order sets the priority: disabled hides a press, and a press hides the highlight. A press
  // dragged off the element shows Normal, and Pressed again if it returns.
  if (!IsInteractable()) return State::Disabled;
  if (IsPressed()) return State::Pressed;
  if (over_) return State::Highlighted;
  return State::Normal;
}

void Selectable::ApplyTint() {
  Graphic* g = targetGraphic ? targetGraphic.Get() : gameObject().GetComponent<Graphic>();
  if (!g) return;
  switch (CurrentState()) {
    case State::Normal:
      g->tint = normalColor;
      break;
    case State::Highlighted:
      g->tint = highlightedColor;
      break;
    case State::Pressed:
      g->tint = pressedColor;
      break;
    case State::Disabled:
      g->tint = disabledColor;
      break;
  }
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  over_ = true;
  ApplyTint();
}
void Selectable::OnPointerExit(const PointerEventData&) {
  over_ = false;
  ApplyTint();
}
void Selectable::OnPointerDown(const PointerEventData&) {
  pressed_ = true;
  ApplyTint();
}
void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}
void Selectable::OnDisable() {
  // Cleared so that an old press or hover does not survive until the element is enabled again.
  over_ = pressed_ = false;
  ApplyTint();
}

}  // namespace eng
