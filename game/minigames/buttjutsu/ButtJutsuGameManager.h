#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/TapPrankGameManager.h"
#include "game/minigames/buttjutsu/ButtJutsuDataSet.h"

namespace mischief::buttjutsu {

// The butt-jutsu prank, butt slap's twin: the victim turns and bends over with her back to the
// prankster, a timing gauge swings, and a press and release anywhere makes the prankster jab;
// the victim is launched far off with a boom and a puff of smoke and the prankster cheers.
// There is no way to lose; the gauge is decoration.
//
// Prepare (1.2 s of opening) -> Playing (gauge swinging) -> PreGameOver (the jab) -> Win
// (confetti, clear report 1 s later). From the release to the report: 0.1 s, "Jutsu" played
// once, 0.15 + 2 s, then 1 s.
class ButtJutsuGameManager final : public TapPrankGameManager {
 public:
  // Timings and placements of the opening and the prank.
  static constexpr float OPENING_WAIT = 0.5f;
  static constexpr float VICTIM_TURN_DURATION = 0.5f;
  static constexpr float VICTIM_TURN_YAW = 90.0f;
  static constexpr float PLAY_AFTER_TURN = 0.7f;
  static constexpr float JAB_DELAY = 0.1f;
  static constexpr float LAUNCH_HEIGHT = 1.0f;
  static constexpr int LAUNCH_JUMPS = 1;
  static constexpr float LAUNCH_DURATION = 8.0f;
  static constexpr float FLIGHT_VIEW_DELAY = 0.15f;
  static constexpr float WIN_DELAY = 2.0f;
  static constexpr float CLEAR_REPORT_DELAY = 1.0f;
  static constexpr float BOOM_TEXT_SECONDS = 1.1f;

  // (tutorial, dragHandler, timer, the variants and isClicked: TapPrankGameManager)
  eng::Ref<eng::Transform> victimRoot;
  // Camera views, hidden one after another: the opening, the jab, the flight; the fourth (the
  // cheer) is never switched.
  eng::Ref<eng::GameObject> camAngle1, camAngle2, camAngle3, camAngle4;
  eng::Ref<eng::ParticleSystem> boomEffect;
  eng::Ref<eng::ParticleSystem> smokeEffect;
  // Where the victim lands, in world units: far off and high, out of every view (the template
  // sets it; this is the default).
  eng::Vec3 launchTarget{30.0f, 45.0f, 0.4f};
  // Shown at the jab (optional): the comic word, and the streak behind the flying victim.
  eng::Ref<eng::GameObject> boomText;
  eng::Ref<eng::TrailRenderer> launchTrail;

  // The running manager as this kind, or null.
  static ButtJutsuGameManager* GetInstance();

  // Shows the chosen victim and prankster and hides the others. An index outside the template's
  // variants plays the first one (with a log line).
  void Init(const ButtJutsuDataSet& data);
  // Win at once; after `delay` the confetti, then the clear report 1 s later.
  void WinGame(float delay);

 protected:
  void Awake() override;
  eng::Coroutine DelayStartGame() override;
  void OnTapped() override;

 private:
  eng::Coroutine Jab();
};

}  // namespace mischief::buttjutsu
