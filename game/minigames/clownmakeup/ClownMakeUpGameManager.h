#pragma once
#include <vector>

#include "engine/anim/Timeline.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/core/AbstractGamePhase.h"
#include "game/core/BaseGameManager.h"
#include "game/core/FingerHint.h"
#include "game/core/WashingGameUI.h"
#include "game/minigames/clownmakeup/ClownFace.h"
#include "game/minigames/clownmakeup/ClownMakeUpDataSet.h"
#include "game/minigames/clownmakeup/ClownNose.h"
#include "game/minigames/clownmakeup/ClownPaintToolDragger.h"

namespace mischief::clownmakeup {

// The clown make-up prank, played in phases: a victim dozes; the player picks a clown nose
// (NOSE), which sticks onto the face, then paints the face with a brush along a guide line until
// enough of it is covered and presses Next (PAINT). The victim wakes up a clown. No way to lose.
//
// Prepare (one frame, then 0.1 s) -> Playing/NOSE -> Playing/PAINT -> Playing/Prank (0.7 s after
// the last phase the prank sequence plays) -> Win (confetti, the clear report 1 s later).
class ClownMakeUpGameManager final : public BaseGameManager {
 public:
  static constexpr float TUTORIAL_DELAY = 0.1f;
  static constexpr float PRANK_DELAY = 0.7f;  // real time
  static constexpr float PRANK_SHADOW_DISTANCE = 10.0f;
  static constexpr float CLEAR_REPORT_DELAY = 1.0f;

  eng::Ref<WashingGameUI> gameUI;
  eng::Ref<eng::GameObject> tutorial;
  eng::Ref<FingerHint> tutorialHint;
  eng::Ref<ClownFace> victimFace;
  std::vector<eng::Ref<ClownNose>> noses;
  eng::Ref<eng::Timeline> prankTimeline;
  eng::Ref<ClownPaintToolDragger> dragger;
  eng::Ref<AbstractGamePhase> currentGamePhase;
  std::vector<eng::Ref<AbstractGamePhase>> listGamePhase;
  int curPhaseId = 0;
  eng::Ref<eng::Camera> cam;
  eng::Ref<eng::GameObject> noseWorn;  // the chosen nose's copy, on the head
  float winDelay = 0.5f;               // the delay the prank's "WinGame" entry passes on
  // Where the painting's hint slides, as texture coordinates of the head.
  eng::Vec2 hintFrom{0.45f, 0.42f}, hintTo{0.55f, 0.42f};

  ClownMakeUpGameManager() {
    isCustomLighting = true;
    customShadowDistance = 50.0f;
  }
  static ClownMakeUpGameManager* GetInstance();

  void Init(const ClownMakeUpDataSet&) {}
  void CheckPhase(AbstractGamePhase* phase);
  void SetPaintTool(CMUPaintTool& tool);
  void DeactiveDragger();
  void TurnTutorial(bool shown);
  void CloseEye();
  void OpenEye();
  void WinGame(float delay);
  bool PrankStarted() const { return prankStarted_; }

  // The nose's flight: from before the camera onto the face (in the head bone's space).
  eng::Vec3 NoseStart() const;
  eng::Vec3 NoseOnHead() const;

 protected:
  void Awake() override;
  void Update() override;
  eng::Coroutine DelayStartGame() override;

 private:
  eng::Coroutine PlayPrank();
  bool prankStarted_ = false;
};

}  // namespace mischief::clownmakeup
