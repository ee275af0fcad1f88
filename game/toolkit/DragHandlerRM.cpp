/*
 * Each callback converts its event through ScreenPoint and emits it on one stream; isEntering, set
 * by press or enter and cleared by exit, decides whether drag and release pass.
 */
#include "game/toolkit/DragHandlerRM.h"

#include "game/toolkit/ScreenPoint.h"

namespace mischief {

void DragHandlerRM::OnPointerDown(const eng::PointerEventData& e) {
  isEntering = true;
  _pointerDownSubject.OnNext(ScreenPoint(e));
}

void DragHandlerRM::OnDrag(const eng::PointerEventData& e) {
  if (isEntering) _dragSubject.OnNext(ScreenPoint(e));
}

void DragHandlerRM::OnPointerUp(const eng::PointerEventData& e) {
  // A release leaves isEntering as it was, so it stays true until an exit.
  if (isEntering) _pointerUpSubject.OnNext(ScreenPoint(e));
}

void DragHandlerRM::OnPointerEnter(const eng::PointerEventData& e) {
  isEntering = true;
  _pointerEnterSubject.OnNext(ScreenPoint(e));
}

void DragHandlerRM::OnPointerExit(const eng::PointerEventData& e) {
  isEntering = false;
  _pointerExitSubject.OnNext(ScreenPoint(e));
}

}  // namespace mischief
