#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/TapPrankGameManager.h"
#include "game/minigames/buttslap/ButtSlapDataSet.h"
#include "game/toolkit/BackgroundMover.h"

namespace mischief::buttslap {

// The butt-slap prank: the player's character walks up behind the victim along a scrolling
// street, a timing gauge swings, and a press and release anywhere slaps. There is no way to
// lose; the gauge is decoration.
//
// Prepare (1.1 s of opening) -> Playing (gauge swinging) -> PreGameOver (the slap) -> Win
// (confetti, clear report 1 s later). From the release to the report: the time "Spank" needs
// to reach 80 %, then 1.5 s of running, then 1 s.
class ButtSlapGameManager final : public TapPrankGameManager {
 public:
  // Timings and placements of the opening and the prank.
  static constexpr float OPENING_WAIT = 0.1f;
  static constexpr float WALK_UP_DURATION = 2.0f;
  static constexpr float PLAY_AFTER_WALK_START = 1.0f;
  static constexpr float BEHIND_VICTIM = 0.68f;  // the player stops this far behind in x
  static constexpr float SPANK_HIT_TIME = 0.8f;  // normalised time of "Spank" that lands
  static constexpr float RUN_OFF_DISTANCE = 2.0f;
  static constexpr float RUN_OFF_SIDESTEP = 0.55f;  // in -z, clear of the victim's body
  static constexpr float RUN_OFF_DURATION = 1.5f;
  static constexpr float PLAYER_TURN_DURATION = 0.7f;
  static constexpr float PLAYER_CHEER_YAW = -90.0f;
  static constexpr float ANGRY_DELAY = 0.7f;
  static constexpr float VICTIM_TURN_DURATION = 0.5f;
  static constexpr float VICTIM_ANGRY_YAW = 145.0f;
  static constexpr float CLEAR_REPORT_DELAY = 1.0f;

  // (tutorial, dragHandler, timer, the variants and isClicked: TapPrankGameManager)
  eng::Ref<BackgroundMover> bgMover;
  eng::Ref<eng::Transform> victimRoot;
  eng::Ref<eng::Transform> playerRoot;
  eng::Ref<eng::GameObject> camAngle1;  // hidden at the slap, leaving camAngle2 in charge
  eng::Ref<eng::GameObject> camAngle2;
  eng::Ref<eng::ParticleSystem> boomEffect;

  // The running manager as this kind, or null.
  static ButtSlapGameManager* GetInstance();

  // Shows the chosen victim and player variants and hides the others. An index outside the
  // template's variants falls back to the first one (with a log line) instead of failing.
  void Init(const ButtSlapDataSet& data);
  // The win: Win at once; after `delay` the confetti, then the clear report 1 s later.
  void WinGame(float delay);

 protected:
  eng::Coroutine DelayStartGame() override;
  void OnTapped() override;

 private:
  eng::Coroutine Slap();
};

}  // namespace mischief::buttslap
