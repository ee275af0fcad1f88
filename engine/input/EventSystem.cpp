/*
 * Turns the frame's touches and the hovering mouse into calls on handler components. For each
 * touch BeginFrame finds the target under it, updates the enter and exit chain, then presses,
 * drags or releases according to its phase. A PointerEventData in pointers_ carries the press and
 * drag owners from frame to frame, while hovered_ remembers which objects were entered per pointer
 * id. Input must have run earlier in the frame, since phases and deltas are read from it as they
 * stand.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"

namespace eng {
namespace {

// Looks the handler up again from go upwards on each call, so the event may land on an ancestor.
// With no handler f is not called and the result is null.
template <class H, class F>
GameObject* Execute(GameObject* go, F&& f) {
  GameObject* target = EventSystem::FindHandler<H>(go);
  if (target)
    if (H* h = EventSystem::FindOn<H>(*target)) f(*h);
  return target;
}

bool InChain(const std::vector<Ref<GameObject>>& chain, GameObject* go) {
  for (const auto& r : chain)
    if (r.Get() == go) return true;
  return false;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
  world.System<Input>();  // input must exist and run first
}

EventSystem& EventSystem::Get() {
  return World::Current().System<EventSystem>();
}

// The density factor has a floor of 1: with the default of 10, a 320 dpi screen needs 20 pixels
// and a 96 dpi screen still needs 10.
float EventSystem::DragThresholdPixels() const {
  return pixelDragThreshold * std::max(1.0f, Screen::Dpi() / 160.0f);
}

// The list holds bare pointers and does not own them, so a raycaster has to be removed before it
// is destroyed. Adding one twice has no effect, which keeps its hits from being doubled.
void EventSystem::AddUiRaycaster(UiRaycaster* r) {
  if (std::find(ui_.begin(), ui_.end(), r) == ui_.end()) ui_.push_back(r);
}
void EventSystem::RemoveUiRaycaster(UiRaycaster* r) {
  std::erase(ui_, r);
}

// OnDeselect runs while the old object is still the selected one; OnSelect runs after the switch.
// Selecting the current object again calls neither.
void EventSystem::SetSelectedGameObject(GameObject* go) {
  GameObject* old = selected_.Get();
  if (old == go) return;
  if (old)
    if (auto* s = FindOn<ISelectHandler>(*old)) s->OnDeselect();
  selected_ = Ref<GameObject>(go);
  if (go)
    if (auto* s = FindOn<ISelectHandler>(*go)) s->OnSelect();
}

std::vector<UiRaycastHit> EventSystem::RaycastUi(Vec2 screen) const {
  std::vector<UiRaycastHit> hits;
  for (UiRaycaster* r : ui_) r->Raycast(screen, hits);
  std::erase_if(hits, [](const UiRaycastHit& h) { return !h.object; });
  // Canvas order outranks depth: sortOrder 2 with depth 0 comes before sortOrder 1 with depth 9.
  // The sort is stable, so full ties keep the order in which the raycasters reported them.
  std::stable_sort(hits.begin(), hits.end(), [](const UiRaycastHit& a, const UiRaycastHit& b) {
    if (a.sortOrder != b.sortOrder) return a.sortOrder > b.sortOrder;
    return a.depth > b.depth;
  });
  return hits;
}

// Casts afresh at the pointer's current position instead of reading the stored target. Id 0 falls
// back to the hovering mouse when no touch has that id; other unknown ids give false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const Input* input = world_.FindSystem<Input>();
  if (!input) return false;
  Vec2 pos;
  if (const Touch* t = input->FindTouch(pointerId))
    pos = t->position;
  else if (pointerId == 0 && input->mousePresent())
    pos = input->mousePosition();
  else
    return false;
  for (const UiRaycastHit& h : RaycastUi(pos))
    if (!h.ignoreForOverUi) return true;
  return false;
}

// With no primary pointer it asks for id 0, which is the mouse.
bool EventSystem::IsPointerOverGameObject() const {
  const Input* input = world_.FindSystem<Input>();
  if (!input) return false;
  const Touch* p = input->PrimaryPointer();
  return IsPointerOverGameObject(p ? p->fingerId : 0);
}

// A mouse that merely hovers is not found here, because its record is hover_ and not an entry of
// pointers_.
const PointerEventData* EventSystem::PointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

EventSystem::Target EventSystem::FindTarget(Vec2 screen) const {
  Target t;
  std::vector<UiRaycastHit> hits = RaycastUi(screen);
  if (!hits.empty()) {
    // The topmost hit wins even if it has ignoreForOverUi set, so a full-screen input area also
    // keeps the ray from reaching the scene.
    t.object = hits.front().object;
    t.ui = true;
    return t;
  }
  Camera* cam = Camera::Main();
  if (scene_ && cam) {
    SceneRaycastHit hit;
    // A layer must be in both masks to be hit, and the ray ends at the camera's far plane.
    if (scene_->Raycast(cam->ScreenPointToRay(screen), cam->farClipPlane,
                        sceneLayerMask & cam->cullingMask, hit) &&
        hit.object) {
      t.object = hit.object;
      t.worldHit = true;
      t.point = hit.point;
      t.normal = hit.normal;
    }
  }
  return t;
}

// The hit fields are written before UpdateHover so that enter and exit handlers read the new
// target's data. For UI or a miss they return to the defaults of Target.
void EventSystem::SetTarget(PointerEventData& data, const Target& t) {
  data.overUi = t.ui;
  data.hasWorldHit = t.worldHit;
  data.worldPosition = t.point;
  data.worldNormal = t.normal;
  UpdateHover(data, t.object.Get());
}

// Enter and exit go to every object between the old and the new target and their common
// ancestor, so a parent stays "entered" while the pointer moves among its children.
void EventSystem::UpdateHover(PointerEventData& data, GameObject* over) {
  // Chains are stored from the target up to the root. Moving from child B to child C of A gives B
  // an exit and C an enter, and A hears nothing.
  std::vector<Ref<GameObject>>& old = hovered_[data.pointerId];
  std::vector<Ref<GameObject>> now;
  for (GameObject* g = over; g;
       g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
    now.emplace_back(g);
  data.pointerEnter = Ref<GameObject>(over);
  std::vector<Ref<GameObject>> prev = std::move(old);
  // The new chain is stored before any handler runs, and the loops below walk local copies.
  old = now;
  // Exits run from the innermost object outwards, enters below from the outermost inwards.
  for (const auto& r : prev)
    if (GameObject* g = r.Get(); g && !InChain(now, g))
      if (auto* h = FindOn<IPointerExitHandler>(*g)) h->OnPointerExit(data);
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (GameObject* g = it->Get(); g && !InChain(prev, g))
      if (auto* h = FindOn<IPointerEnterHandler>(*g)) h->OnPointerEnter(data);
}

// Relies on SetTarget having set pointerEnter and overUi for this position. Objects are chosen
// here for the whole press: later movement changes pointerEnter but not who receives the up or the
// drag.
void EventSystem::Press(PointerEventData& data) {
  GameObject* over = data.pointerEnter.Get();
  data.eligibleForClick = true;
  data.dragging = false;
  data.rawPointerPress = Ref<GameObject>(over);

  // A press selects what it lands on, or clears the selection when that is not selectable.
  GameObject* selectable = FindHandler<ISelectHandler>(over);
  // A press on a 3D object or on nothing clears the selection too, even if the object has a select
  // handler.
  SetSelectedGameObject(data.overUi ? selectable : nullptr);

  // The press belongs to the down handler, else to the click handler (a click needs no down).
  GameObject* press = FindHandler<IPointerDownHandler>(over);
  data.pointerPress = Ref<GameObject>(press);
  if (press) {
    if (auto* h = FindOn<IPointerDownHandler>(*press)) h->OnPointerDown(data);
  } else {
    press = FindHandler<IPointerClickHandler>(over);
    data.pointerPress = Ref<GameObject>(press);
  }
  const double now = world_.clock.UnscaledTime();
  // The gap runs from the last click's release to this press. With the default 0.3, a release at
  // 1.0 s and a press on the same object at 1.2 s give clickCount 2; a press at 1.4 s starts again
  // at 1.
  if (press && lastClick_.object.Get() == press && now - lastClick_.time < doubleClickTime)
    data.clickCount = lastClick_.count + 1;
  else
    data.clickCount = 1;
  data.pointerDrag = Ref<GameObject>(FindHandler<IDragHandler>(over));
}

void EventSystem::UpdateDrag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.Get();
  if (!drag) return;
  if (!data.dragging) {
    const float moved = glm::length(data.position - data.pressPosition);
    const IDragHandler* handler = FindOn<IDragHandler>(*drag);
    const bool useThreshold = !handler || handler->UsesDragThreshold();
    // A handler that opts out of the threshold still needs some movement, so a motionless press
    // never becomes a drag.
    if (useThreshold ? moved < DragThresholdPixels() : moved == 0.0f) return;
    data.dragging = true;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    // Once a drag starts the press is over for the element that took it.
    if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      data.pointerPress.Reset();
    }
    // A press that became a drag can no longer click, even when it ends where it began.
    data.eligibleForClick = false;
    // OnBeginDrag may have removed the drag object, so the reference is checked again before
    // OnDrag.
    if (!data.pointerDrag) return;
  }
  if (data.delta != Vec2(0.0f))
    Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// The order is up, click, drop, end of drag, then exits. A canceled pointer still gets its up and
// end of drag, so handlers can restore their state, but no click or drop.
void EventSystem::Release(PointerEventData& data, bool canceled) {
  GameObject* press = data.pointerPress.Get();
  if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* over = data.pointerEnter.Get();
  // A click requires the nearest click handler under the release point to be the object that took
  // the press, so sliding off a button before letting go does not click it.
  if (!canceled && press && data.eligibleForClick &&
      FindHandler<IPointerClickHandler>(over) == press) {
    lastClick_ = LastClick{Ref<GameObject>(press), world_.clock.UnscaledTime(), data.clickCount};
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (data.dragging) {
    if (!canceled && over) Execute<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    if (GameObject* drag = data.pointerDrag.Get())
      Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  data.dragging = false;
  data.eligibleForClick = false;
  data.pointerPress.Reset();
  data.pointerDrag.Reset();
  UpdateHover(data, nullptr);  // a lifted finger is over nothing
}

void EventSystem::BeginFrame() {
  Input& input = world_.System<Input>();
  for (const Touch& t : input.touches()) {
    PointerEventData& data = pointers_[t.fingerId];
    data.pointerId = t.fingerId;
    data.position = t.position;
    data.delta = t.deltaPosition;
    if (t.phase == TouchPhase::Began) {
      // The hovering mouse's entered objects (kept under id 0) carry over to its press.
      if (t.fingerId == 0) hover_.pointerEnter.Reset();
      // Clears whatever an earlier press with this id left behind. The entered chain lives in
      // hovered_, so it survives the reset.
      data = PointerEventData{};
      data.pointerId = t.fingerId;
      data.position = data.pressPosition = t.position;
      data.pressTime = t.beganAt;
    }
    // The target is refreshed before the phase is handled, because Press and Release both read
    // pointerEnter.
    SetTarget(data, FindTarget(t.position));
    switch (t.phase) {
      case TouchPhase::Began:
        Press(data);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        UpdateDrag(data);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        // The final movement arrives together with the end phase. Handling it first lets it start
        // a drag, and thereby rule out the click, before Release runs.
        UpdateDrag(data);
        Release(data, t.phase == TouchPhase::Canceled);
        break;
    }
  }
  // Ended pointers are dropped only after the loop has sent their last events.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    const Touch* t = input.FindTouch(it->first);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
      hovered_.erase(it->first);
      it = pointers_.erase(it);
    } else {
      ++it;
    }
  }
  // A desktop mouse with no button held still enters and exits what it moves over.
  if (input.mousePresent() && !input.FindTouch(0)) {
    // Shares the hovered_ entry of id 0 with the pressed mouse, so pressing an element already
    // under the cursor sends no second enter. An ended touch is still listed in its last frame, so
    // hovering resumes one frame after the release.
    hover_.pointerId = 0;
    hover_.position = input.mousePosition();
    SetTarget(hover_, FindTarget(hover_.position));
  }
}

// Drops all references into the scene without calling exit, up or deselect handlers.
void EventSystem::OnSceneUnloading() {
  pointers_.clear();
  hovered_.clear();
  hover_ = PointerEventData{};
  selected_.Reset();
}

}  // namespace eng
