/*
 * Builds the frame's list of touches from a queue of raw pointer events. BeginFrame ages the
 * touches of the last frame, feeds the queue through Apply, and puts back what has to wait. It
 * then derives the primary pointer and its down, held and up flags from the finished list, so
 * these agree with the touches for the whole frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

Input::Input(World& world) : world_(world) {}

Input& Input::Get() {
  return World::Current().System<Input>();
}

const Touch* Input::FindTouch(int fingerId) const {
  for (const Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

const Touch* Input::PrimaryPointer() const {
  return FindTouch(primaryId_);
}

// Queues the cancels instead of editing touches_, so code running later in this frame still sees
// the state it began with.
void Input::CancelAll() {
  for (const Touch& t : touches_)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      queue_.push_back(PointerEvent{t.fingerId, PointerAction::Cancel, t.position});
}

// Applies one event; false when it must wait for the next frame.
bool Input::Apply(const PointerEvent& e, std::vector<int>& changed) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const Touch& t) { return t.fingerId == e.id; });
  const bool changedThisFrame = std::find(changed.begin(), changed.end(), e.id) != changed.end();
  if (it == touches_.end()) {
    if (e.action == PointerAction::Down) {
      Touch t;
      t.fingerId = e.id;
      t.position = t.pressPosition = e.position;
      t.phase = TouchPhase::Began;
      t.beganAt = world_.clock.UnscaledTime();
      touches_.push_back(t);
      changed.push_back(e.id);
    } else if (e.action == PointerAction::Move && e.id == 0) {
      mousePosition_ = e.position;  // hover of a mouse with no button held
      mousePresent_ = true;
    }
    return true;  // an up or move of an unknown pointer has nothing to end
  }
  Touch& t = *it;
  // After a Began the pointer's next event waits, so a tap reads Began in one frame and Ended in
  // the next. Moved is exempt: several moves merge, and an up may follow them in the same frame.
  if (changedThisFrame && t.phase != TouchPhase::Moved) return false;
  if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return false;
  switch (e.action) {
    case PointerAction::Down:  // a missed up: treat the repeat press as a move
    case PointerAction::Move:
      if (e.position != t.position) {
        // Added up, not replaced: moves from x 10 to 14 and then 19 in one frame give a delta of
        // 9.
        t.deltaPosition += e.position - t.position;
        t.position = e.position;
        t.phase = TouchPhase::Moved;
      }
      break;
    case PointerAction::Up:
    case PointerAction::Cancel:
      t.deltaPosition += e.position - t.position;
      t.position = e.position;
      t.phase = e.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      break;
  }
  if (!changedThisFrame) changed.push_back(e.id);
  return true;
}

void Input::BeginFrame() {
  ++frame_;
  // Ended touches go here and not when they end, which leaves them visible for exactly one frame.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0.0f);
  }
  std::vector<int> changed;
  std::vector<int> blocked;  // pointers whose events wait, so their order is kept
  std::deque<PointerEvent> later;
  while (!queue_.empty()) {
    PointerEvent e = queue_.front();
    queue_.pop_front();
    // Once one event of a pointer waits, its later ones wait without being tried; other pointers
    // carry on.
    if (std::find(blocked.begin(), blocked.end(), e.id) != blocked.end() || !Apply(e, changed)) {
      blocked.push_back(e.id);
      later.push_back(e);
    }
  }
  queue_ = std::move(later);

  const Touch* primary = PrimaryPointer();
  // When a second finger outlives the primary one it is promoted here. It is not in Began by then,
  // so no new button down is reported.
  if (!primary && !touches_.empty()) {
    primary = &touches_.front();
    primaryId_ = primary->fingerId;
  }
  primaryDown_ = primary && primary->phase == TouchPhase::Began;
  primaryUp_ =
      primary && (primary->phase == TouchPhase::Ended || primary->phase == TouchPhase::Canceled);
  primaryHeld_ = primary && !primaryUp_;
  if (primary) mousePosition_ = primary->position;
  // Forgetting the id keeps a new press that reuses it from taking precedence over a finger that
  // is already held.
  if (primaryUp_) primaryId_ = -1;
}

}  // namespace eng
