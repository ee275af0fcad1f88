#pragma once
#include <deque>
#include <optional>
#include <vector>

#include "engine/scene/Math.h"
#include "game/automation/AutoplayStrategy.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

// What bots share: where things are on screen, and gestures played through the finger over
// frames, as a person's press, move and release would come.
namespace mischief {

// Window pixels (top left, y down) of a world point as `cam` sees it.
eng::Vec2 ScreenOf(const eng::Camera& cam, const eng::Vec3& world);
std::vector<eng::Vec2> ScreenPath(const eng::Camera& cam, const std::vector<eng::Vec3>& world);
// The centre of a UI element in window pixels; nullopt for an object that is not one.
std::optional<eng::Vec2> UiCenter(const eng::GameObject& ui);
// Shown in the scene (the object and its parents active).
bool Shown(const eng::GameObject* go);
// A finger that follows a point: pressed there when up, moved there when down.
void PressOrMove(AutoplayFinger& finger, eng::Vec2 at);

// A queue of gestures, played one finger event a frame (a tap's release comes on the frame after
// its press, as the pointer's phases need). A bot calls Step every frame and looks at the scene
// only when it returns false:
//   if (gestures_.Step(finger)) return;   // a drag in progress, or its settling
//   gestures_.Drag(ScreenOf(cam, from), ScreenOf(cam, to));
//   gestures_.Wait(SETTLE_FRAMES);
class BotGestures {
 public:
  static constexpr int DRAG_FRAMES = 8;        // moves of a drag after its press
  static constexpr int SWIPE_FRAMES = 3;       // a swipe is a quick drag
  static constexpr float PATH_PIXELS = 24.0f;  // most a drawn path moves in one frame

  void Tap(eng::Vec2 at);
  // Press at `from`, `moves` moves ending at `to`, release there.
  void Drag(eng::Vec2 from, eng::Vec2 to, int moves = DRAG_FRAMES);
  void Swipe(eng::Vec2 from, eng::Vec2 to) { Drag(from, to, SWIPE_FRAMES); }
  // Press at the first point, move along the polyline at most `pixelsPerFrame` a frame, through
  // every corner; then release at the last, unless `hold` (the finger stays down there).
  void Path(const std::vector<eng::Vec2>& points, float pixelsPerFrame = PATH_PIXELS,
            bool hold = false);
  void Press(eng::Vec2 at);
  void Move(eng::Vec2 at);
  void Release();
  void Wait(int frames);

  // Plays this frame's part; false when nothing was queued (the bot may look and decide).
  bool Step(AutoplayFinger& finger);
  bool Busy() const { return !queue_.empty(); }
  // Drops what is queued and lifts a finger that is down.
  void Cancel(AutoplayFinger& finger);

 private:
  enum class Kind { Down, Move, Up, Wait };
  struct Event {
    Kind kind;
    eng::Vec2 at{0.0f};
    int frames = 0;
  };
  std::deque<Event> queue_;
  eng::Vec2 last_{0.0f};  // where the finger was last put
};

}  // namespace mischief
