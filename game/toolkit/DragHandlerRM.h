/*
 * Offers the pointer input of one UI area as position streams: the handler callbacks push into
 * subjects, and users subscribe through the OnTouch getters.
 */
#pragma once
#include "engine/input/PointerHandlers.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace mischief {

// The lean drag handler: the five position streams only, each carrying (screen x, screen y, 0),
// the release too. isEntering works as in DragHandler.
class DragHandlerRM : public eng::Component,
                      public eng::IPointerDownHandler,
                      public eng::IDragHandler,
                      public eng::IPointerUpHandler,
                      public eng::IPointerEnterHandler,
                      public eng::IPointerExitHandler {
 public:
  eng::Subject<eng::Vec3> _pointerDownSubject, _dragSubject, _pointerUpSubject,
      _pointerEnterSubject, _pointerExitSubject;
  // Starts false, so a drag or release that arrives before a press or enter is dropped.
  bool isEntering = false;

  // The getters hand out the subjects as Observable, the subscribing side; the handlers below do
  // the emitting.
  eng::Observable<eng::Vec3> OnTouchStart() const { return _pointerDownSubject; }
  eng::Observable<eng::Vec3> OnTouchMove() const { return _dragSubject; }
  eng::Observable<eng::Vec3> OnTouchEnd() const { return _pointerUpSubject; }
  eng::Observable<eng::Vec3> OnTouchEnter() const { return _pointerEnterSubject; }
  eng::Observable<eng::Vec3> OnTouchExit() const { return _pointerExitSubject; }

  void OnPointerDown(const eng::PointerEventData& e) override;
  // After the pointer leaves the area, drags stay silent until it enters or presses again.
  void OnDrag(const eng::PointerEventData& e) override;
  void OnPointerUp(const eng::PointerEventData& e) override;
  void OnPointerEnter(const eng::PointerEventData& e) override;
  // Clears isEntering before emitting, so a subscriber that reads the flag finds it false.
  void OnPointerExit(const eng::PointerEventData& e) override;
};

}  // namespace mischief
