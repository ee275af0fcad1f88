/*
 * Republishes each pointer callback on two streams, the full event first and then a position, with
 * isEntering gating drag and release. Press and enter set the flag and exit clears it, so a drag
 * that comes back over the area resumes without a new press.
 */
#include "game/toolkit/DragHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/toolkit/ScreenPoint.h"

namespace mischief {

void DragHandler::Awake() {
  _parentCanvas = eng::Ref<eng::Canvas>(gameObject().GetComponentInParent<eng::Canvas>());
}

void DragHandler::OnPointerDown(const eng::PointerEventData& e) {
  isEntering = true;
  _pointerDownSubjectE.OnNext(e);
  _pointerDownSubject.OnNext(ScreenPoint(e));
}

void DragHandler::OnDrag(const eng::PointerEventData& e) {
  if (!isEntering) return;
  _dragSubjectE.OnNext(e);
  _dragSubject.OnNext(ScreenPoint(e));
}

void DragHandler::OnPointerUp(const eng::PointerEventData& e) {
  if (!isEntering) return;  // release does not change isEntering
  _pointerUpSubjectE.OnNext(e);
  _pointerUpSubject.OnNext(e.worldPosition);
}

void DragHandler::OnPointerEnter(const eng::PointerEventData& e) {
  isEntering = true;
  _pointerEnterSubjectE.OnNext(e);
  _pointerEnterSubject.OnNext(e.worldPosition);
}

void DragHandler::OnPointerExit(const eng::PointerEventData& e) {
  // Cleared before the exit streams emit, so their subscribers already see the pointer as outside.
  isEntering = false;
  _pointerExitSubjectE.OnNext(e);
  _pointerExitSubject.OnNext(e.worldPosition);
}

DragHandler& DragHandler::CreateFullScreen(eng::GameObject& canvasParent, const std::string& name) {
  eng::GameObject& go = eng::CreateUiObject(name, canvasParent);
  go.GetComponent<eng::RectTransform>()->FillScreen();
  auto& area = go.AddComponent<eng::Image>();
  // Zero alpha keeps the image invisible while it still gives the area a graphic for pointers to
  // hit.
  area.color = eng::Color(0.0f);
  area.ignoreForOverUi = true;
  return go.AddComponent<DragHandler>();
}

}  // namespace mischief
