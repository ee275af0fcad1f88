#pragma once
#include "engine/input/PointerEventData.h"

namespace eng {

// Interfaces a Component implements to receive pointer events from the EventSystem. An event
// goes to the first active, enabled component implementing it on the target or its ancestors.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
  // False for controls that follow the finger from the first pixel (slider handles).
  virtual bool UsesDragThreshold() const { return true; }
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(const PointerEventData& e) = 0;
};
// Marks an element that becomes the selected object when pressed.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
};

}  // namespace eng
