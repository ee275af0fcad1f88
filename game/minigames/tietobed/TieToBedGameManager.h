#pragma once
#include <vector>

#include "engine/anim/Timeline.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "game/core/BaseGameManager.h"
#include "game/minigames/tietobed/BeltManager.h"
#include "game/minigames/tietobed/TieToBedDataSet.h"
#include "game/toolkit/StandardDragger.h"

namespace mischief::tietobed {

// The tie-to-bed prank: the victim goes to bed and falls asleep; the player drags the loose end
// of each strap across the bed to the buckle of its colour; once every buckle holds its strap
// the victim wakes up tied down. There is no way to lose, but a stage whose straps cannot be
// made (a template without strap colours) reports a loss rather than leave the player stuck.
//
// Prepare (the opening, until it calls GoToTie) -> Playing -> Win (all buckled; the prank
// 0.5 s later, whose end calls WinGame: confetti after its delay, the clear report 1 s later).
class TieToBedGameManager final : public BaseGameManager {
 public:
  static constexpr float START_WAIT = 2.0f;
  static constexpr float PRANK_DELAY = 0.5f;
  static constexpr float CLEAR_REPORT_DELAY = 1.0f;
  static constexpr float HINT_TOWARD_CAMERA = 0.1f;  // hints sit this far toward world -z

  eng::Ref<StandardDragger> beltDragger;
  eng::Ref<BeltManager> beltManager;
  eng::Ref<eng::Timeline> introTimeline;
  std::vector<eng::Ref<eng::GameObject>> _targets;
  eng::Ref<eng::Timeline> prankTimeline;
  eng::Template _fingerNav;
  eng::Ref<eng::GameObject> _tutorialCanvas;
  eng::Ref<eng::Camera> _camera;
  // The delay the prank sequence's "WinGame" entry passes on.
  float winDelay = 0.3f;

  // The running manager as this kind, or null.
  static TieToBedGameManager* GetInstance();

  // Shows the chosen victim alone (an index out of range shows the first, with a log line),
  // starts the opening and holds the straps until the victim is in bed.
  void Init(const TieToBedDataSet& data);
  // The victim is asleep: the straps may be dragged, a finger hint points at each loose end.
  void GoToTie();
  // Every buckle holds: the prank plays. Acts only while Playing, so a sequence that calls it
  // after the straps were done (or twice) changes nothing.
  void GoToEndScene();
  void WinGame(float delay);
  // The victim shown in this stage (null before Init).
  eng::GameObject* target() const { return target_.Get(); }
  // The finger hints made at GoToTie.
  const std::vector<eng::Ref<eng::GameObject>>& hints() const { return hints_; }

 protected:
  void Awake() override;
  void Update() override;
  eng::Coroutine DelayStartGame() override;

 private:
  eng::Coroutine EndScene();
  void PlaceHint(eng::GameObject& hint, const eng::Vec3& world) const;

  eng::Ref<eng::GameObject> target_;
  std::vector<eng::Ref<eng::GameObject>> hints_;
};

}  // namespace mischief::tietobed
