#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/core/BaseGameManager.h"
#include "game/toolkit/DragHandler.h"
#include "game/toolkit/TimerView.h"

namespace mischief {

// What the one-tap pranks share (butt slap, butt jutsu): a victim and a prankster picked from
// the template's variants, a tap hint and a swinging gauge shown once the opening is over, and
// one press and release anywhere on the play field that starts the prank.
//
// Creation runs the base step, hides the hint and the gauge, starts the opening and takes the
// level loop's shared touch handler when the template sets none. A press while Playing arms the
// tap; a release after it while still Playing hides the hint and calls OnTapped (once: the
// prank leaves Playing there). A press that began before Playing does not count.
class TapPrankGameManager : public BaseGameManager {
 public:
  eng::Ref<eng::GameObject> tutorial;  // the tap hint, shown while the player may tap
  eng::Ref<DragHandler> dragHandler;   // empty: the level loop's shared handler
  eng::Ref<TimerView> timer;           // the swinging gauge (decoration)
  std::vector<eng::Ref<eng::Animator>> playerAnims;
  eng::Ref<eng::Animator> playerAnim;
  std::vector<eng::Ref<eng::Animator>> rivalAnims;
  eng::Ref<eng::Animator> rivalAnim;
  bool isClicked = false;  // a press has begun while playing

 protected:
  void Awake() override;
  // Shows rivalAnims[targetIndex] and playerAnims[playerIndex] alone; an index outside the
  // variants plays the first (with a log line).
  void ShowCast(int targetIndex, int playerIndex);
  // The end of the opening: the hint and the gauge shown, the touches taken, Playing, the
  // needle swinging.
  void BeginPlay();
  // The tap that starts the prank.
  virtual void OnTapped() = 0;

  static void Trigger(const eng::Ref<eng::Animator>& anim, const char* trigger);
  static void Hide(const eng::Ref<eng::GameObject>& go);

 private:
  void OnPointerDown();
  void OnPointerUp();
};

}  // namespace mischief
