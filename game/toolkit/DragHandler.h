#pragma once
#include <string>

#include "engine/input/PointerHandlers.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/Canvas.h"

namespace mischief {

// Turns the pointer callbacks of one UI area into streams of positions. Drag and release are
// passed on only while the pointer is pressed on or inside the area (isEntering): a finger
// dragged off the area and released outside sends nothing more.
class DragHandler : public eng::Component,
                    public eng::IPointerDownHandler,
                    public eng::IDragHandler,
                    public eng::IPointerUpHandler,
                    public eng::IPointerEnterHandler,
                    public eng::IPointerExitHandler {
 public:
  eng::Subject<eng::Vec3> _pointerDownSubject, _dragSubject, _pointerUpSubject,
      _pointerEnterSubject, _pointerExitSubject;
  eng::Subject<eng::PointerEventData> _pointerDownSubjectE, _dragSubjectE, _pointerUpSubjectE,
      _pointerEnterSubjectE, _pointerExitSubjectE;
  bool isEntering = false;
  eng::Ref<eng::Canvas> _parentCanvas;

  // Press and drag steps carry (screen x, screen y, 0); release, enter and exit carry the world
  // position of the pointer's current ray-cast hit.
  eng::Observable<eng::Vec3> OnTouchStart() const { return _pointerDownSubject; }
  eng::Observable<eng::Vec3> OnTouchMove() const { return _dragSubject; }
  eng::Observable<eng::Vec3> OnTouchEnd() const { return _pointerUpSubject; }
  eng::Observable<eng::Vec3> OnTouchEnter() const { return _pointerEnterSubject; }
  eng::Observable<eng::Vec3> OnTouchExit() const { return _pointerExitSubject; }
  eng::Observable<eng::PointerEventData> OnTouchStartE() const { return _pointerDownSubjectE; }
  eng::Observable<eng::PointerEventData> OnTouchMoveE() const { return _dragSubjectE; }
  eng::Observable<eng::PointerEventData> OnTouchEndE() const { return _pointerUpSubjectE; }
  eng::Observable<eng::PointerEventData> OnTouchEnterE() const { return _pointerEnterSubjectE; }
  eng::Observable<eng::PointerEventData> OnTouchExitE() const { return _pointerExitSubjectE; }

  void OnPointerDown(const eng::PointerEventData& e) override;
  void OnDrag(const eng::PointerEventData& e) override;
  void OnPointerUp(const eng::PointerEventData& e) override;
  void OnPointerEnter(const eng::PointerEventData& e) override;
  void OnPointerExit(const eng::PointerEventData& e) override;

  // A transparent area filling `canvasParent` (a canvas object or a UI element) that takes every
  // pointer that no element above it takes, without counting as "the pointer is over UI".
  static DragHandler& CreateFullScreen(eng::GameObject& canvasParent,
                                       const std::string& name = "DragHandler");

 protected:
  void Awake() override;
};

}  // namespace mischief
