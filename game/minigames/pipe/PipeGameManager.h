#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "game/core/BaseGameManager.h"
#include "game/core/ButtonElement.h"
#include "game/core/FingerHint.h"
#include "game/core/RewardButton.h"
#include "game/minigames/pipe/PipeConnectable.h"
#include "game/minigames/pipe/PipeDataSet.h"
#include "game/minigames/pipe/PipeLayout.h"
#include "game/minigames/pipe/PipeView.h"
#include "game/toolkit/Liquid.h"
#include "game/toolkit/SimpleCamera.h"
#include "game/toolkit/StandardDragger.h"

namespace mischief::pipe {

// The pipe prank: a tank of dirty water on one side, a rival on the other, flexible pipe
// pieces between. The player drags each loose end onto a socket; once every socket is taken
// the water runs from the tank down the chain, 0.3 s a piece. A chain that ends at the final
// pipe soaks the rival and wins; one that spills anywhere else loses, and the failure panel
// offers a retry. A rewarded video turns the water toxic green.
//
// Prepare (1.6 s of opening) -> Playing (dragging) -> Transition (water running, dragging
// locked) -> Win (the camera closes in on the rival, confetti, clear 1 s later) or GameOver.
class PipeGameManager final : public BaseGameManager {
 public:
  static constexpr float TANK_ON_AFTER = 0.1f;
  static constexpr float PLAY_AFTER_TANK = 1.5f;
  static constexpr float HINT_FORWARD = 0.5f;
  static constexpr float WIN_DELAY = 1.0f;
  static constexpr float LOSE_DELAY = 0.0f;
  static constexpr float CAMERA_OFFSET = 3.0f;
  static constexpr float CAMERA_SECONDS = 2.0f;
  static constexpr float CAMERA_SIZE = 3.3f;
  static constexpr float CLEAR_AFTER_CAMERA = 1.0f;
  static constexpr float TANK_SHAKE = 1.0f;
  static constexpr float TOXIC_EFFECT_BACK = 2.0f;
  static constexpr const char* WIN_TRIGGER = "Win";
  static constexpr const char* ANGRY_TRIGGER = "Angry";

  eng::Ref<ButtonElement> rewardButton;
  eng::Color toxicColor{0.35f, 0.95f, 0.2f, 1.0f};
  eng::Ref<eng::ParticleSystem> toxicBubble;
  bool isUsedToxic = false;
  eng::Template dirtyWaterEffectPrefab, toxicWaterEffectPrefab;
  eng::Template mergeEffect;
  eng::Ref<eng::GameObject> _tutorialCanvas;
  eng::Ref<eng::Camera> _camera;
  eng::Ref<FingerHint> finger;  // over the start pipe's end, once play begins
  eng::Ref<PipeView> startPipe;
  eng::Ref<StandardDragger> dragger;
  eng::Ref<SimpleCamera> cam;
  eng::Ref<Liquid> liquidTank;
  eng::Ref<eng::Animator> playerAnim, rivalAnim;
  std::vector<eng::Ref<eng::Animator>> rivalAnims;
  std::vector<eng::Ref<PipeConnectable>> pipeConnectables;
  std::vector<eng::Ref<PipeView>> pipes;
  // The level the stage was built from (bots and tests read it).
  const PipeLayout* level = nullptr;

  static PipeGameManager* GetInstance();

  void Init(const PipeDataSet& data);
  void SetUpRewardButton();
  void CreateToxicWater();
  void MergeEffect(const eng::Vec3& position);
  void CreateDirtyWater(const eng::Vec3& position);
  void EndGame(bool isWin);
  void WinGame(float delay);
  void LoseGame(float delay);
  void Transiting(bool transiting);
  // Whether every socket holds an end (no sockets count as all taken).
  bool AllSocketsTaken() const;
  eng::Ref<RewardButton> reward;  // the reward button's taps

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;
  eng::Coroutine DelayStartGame() override;

 private:
  void ToxicGranted();
  eng::Coroutine WinSequence(float delay);
  int dragListener_ = 0;
};

}  // namespace mischief::pipe
