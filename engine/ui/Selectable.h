#pragma once
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {

class Graphic;

// Base of the interactive elements: interactable flag (also gated by parent canvas groups),
// pointer state, and the colour tint of its target graphic per state.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  Color normalColor{1.0f};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // Tinted by state; null: the graphic on this object.
  Ref<Graphic> targetGraphic;

  bool IsInteractable() const;
  State CurrentState() const;
  bool IsPressed() const { return pressed_ && over_; }
  bool IsPointerInside() const { return over_; }

  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

 protected:
  void Start() override { ApplyTint(); }
  void LateUpdate() override { ApplyTint(); }
  void OnDisable() override;
  void ApplyTint();

 private:
  bool over_ = false, pressed_ = false;
};

}  // namespace eng
