#pragma once
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// Clicks when pressed and released over it while interactable; also tells its pointer down and
// up (interactable or not, as a hold-to-act control needs).
class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;
  UiEvent<const PointerEventData&> onPointerDown;
  UiEvent<const PointerEventData&> onPointerUp;

  void OnPointerClick(const PointerEventData& e) override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  // Clicks as if tapped (automation, keyboard), if interactable.
  void Press();
};

}  // namespace eng
