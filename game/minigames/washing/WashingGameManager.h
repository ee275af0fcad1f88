#pragma once
#include <vector>

#include "engine/fx/ParticleCollisionQuery.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "game/core/BaseGameManager.h"
#include "game/core/FingerHint.h"
#include "game/core/WashingGameUI.h"
#include "game/minigames/washing/Hose.h"
#include "game/minigames/washing/WashingDataSet.h"
#include "game/minigames/washing/WashingTarget.h"
#include "game/toolkit/SimpleDragger.h"

namespace mischief::washing {

// The washing prank: a dirty dog, car or person turns on a stand. The player sprays soap on it
// (SOAP: every frame the soap meets it adds 0.8 % and each drop that lands leaves a bubble), then
// rinses the bubbles off with the water hose (WATER: the dirt fades as they go). Rinsing enough
// wins; there is no way to lose.
//
// Phases by number, as the stand reads them: 2 soap, 1 changing hoses, 3 water, 0 none or over.
// Prepare (1 s) -> Playing/SOAP -> Playing/WATER (1 s later) -> Win (confetti after 0.5 s, the
// clear report 1 s after that).
class WashingGameManager final : public BaseGameManager {
 public:
  static constexpr float START_WAIT = 1.0f;
  static constexpr float SOAP_STEP = 0.008f;     // 125 frames of soap on the target
  static constexpr float RELEASE_ENOUGH = 0.7f;  // a release from here on moves on
  static constexpr float HOSE_SWAP = 0.5f;       // the soap hose goes, the wait, the water
  static constexpr float STAND_SPEED = 25.0f;    // degrees a second
  static constexpr float STAND_BACK_SECONDS = 0.5f;
  static constexpr float WIN_DELAY = 0.5f;
  static constexpr float CLEAR_REPORT_DELAY = 1.0f;
  static constexpr int BUBBLE_CAP = 300;       // bubbles on the target at most
  static constexpr float BUBBLE_SCALE = 0.1f;  // a new bubble's local scale

  eng::Ref<WashingGameUI> gameUI;
  eng::Ref<eng::GameObject> Tutorial;
  eng::Ref<FingerHint> tutorialHint;
  int bubbleCount = 0;
  int maxBubble = 0;
  float washCooldown = 0.5f;
  float washCurrentCooldown = 0.0f;
  eng::Ref<Hose> soapHose;
  eng::Ref<Hose> waterHose;
  eng::Ref<SimpleDragger> dragger;
  eng::Ref<eng::Transform> rotateRoot;
  eng::Ref<WashingTarget> target;
  eng::Ref<eng::Camera> cam;
  float soapProgress = 0.0f;
  int phase = 0;

  static WashingGameManager* GetInstance();

  void Init(const WashingDataSet& data);
  // Replaces the target with a copy of `prefab` on the stand.
  void SetTarget(const eng::Template& prefab);
  int BubbleCount() const { return bubbleCount; }
  void SetBubbleCount(int count);
  void AddSoapProgress();
  void CheckIfEnoughProgress();
  void ClearOneBubble();
  void ClearAllBubble();
  void WinGame(float delay);
  // The share of the bubbles rinsed: 1 - bubbleCount / maxBubble (1 when none were made).
  float RinsedShare() const;

  // The hoses' hits of a frame.
  void OnSoapHits(const std::vector<eng::ParticleHit>& hits);
  void OnWaterHits(const std::vector<eng::ParticleHit>& hits);

 protected:
  void Awake() override;
  void Update() override;
  eng::Coroutine DelayStartGame() override;

 private:
  void MakeBubble(const eng::ParticleHit& hit);
  void ToWaterPhase();
  void ToEndPhase();
  eng::Coroutine WaterPhaseSequence();
  void ShowTutorial(bool shown);
};

}  // namespace mischief::washing
