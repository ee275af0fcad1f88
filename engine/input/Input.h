#pragma once
#include <deque>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Math.h"
#include "engine/scene/World.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One pointer as seen during the current frame.
struct Touch {
  int fingerId = 0;
  Vec2 position{0.0f};
  Vec2 deltaPosition{0.0f};  // since the previous frame
  Vec2 pressPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
  double beganAt = 0.0;  // game time of the press
};

// Pointer state of the frame. Raw events are queued by Inject (the window, tests, bots, replays)
// and applied at the start of the next frame, in order. A pointer changes phase at most once a
// frame: when a second change of the same pointer arrives in one frame (a tap whose down and up
// land in one frame), it and the pointer's later events wait for the next frame, so no Began or
// Ended is ever lost.
class Input final : public WorldSystem {
 public:
  explicit Input(World& world);
  static Input& Get();  // of the current world

  int Priority() const override { return -1000; }
  void BeginFrame() override;

  void Inject(const PointerEvent& e) { queue_.push_back(e); }
  void Inject(int id, PointerAction action, Vec2 position) {
    Inject(PointerEvent{id, action, position});
  }
  // Ends every pointer (focus lost, scene swap): each reads Canceled next frame.
  void CancelAll();

  // Pointers of this frame, in press order; those that ended this frame are still listed.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
  const Touch* FindTouch(int fingerId) const;
  const std::vector<Touch>& touches() const { return touches_; }

  // Button 0 is the primary pointer: the oldest pointer still held (the mouse or the first finger).
  bool GetMouseButtonDown(int button) const { return button == 0 && primaryDown_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && primaryUp_; }
  bool GetMouseButton(int button) const { return button == 0 && primaryHeld_; }
  const Touch* PrimaryPointer() const;
  // The primary pointer's position, else where the mouse last hovered.
  Vec2 mousePosition() const { return mousePosition_; }
  // A mouse has moved without a button held (a desktop mouse rather than a touch screen).
  bool mousePresent() const { return mousePresent_; }
  int64_t frame() const { return frame_; }

 private:
  bool Apply(const PointerEvent& e, std::vector<int>& changed);

  World& world_;
  std::deque<PointerEvent> queue_;
  std::vector<Touch> touches_;
  int primaryId_ = -1;
  bool primaryDown_ = false, primaryUp_ = false, primaryHeld_ = false;
  Vec2 mousePosition_{0.0f};
  bool mousePresent_ = false;
  int64_t frame_ = 0;
};

}  // namespace eng
