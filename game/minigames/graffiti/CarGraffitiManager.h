#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "game/core/BaseGameManager.h"
#include "game/core/ButtonElement.h"
#include "game/core/ProgressBar.h"
#include "game/minigames/graffiti/CarGraffitiTarget.h"
#include "game/minigames/graffiti/Graffiti.h"
#include "game/minigames/graffiti/GraffitiDataSet.h"
#include "game/minigames/graffiti/GraffitiMarker.h"
#include "game/toolkit/DragHandler.h"
#include "game/toolkit/GameCamera.h"
#include "game/toolkit/IKControl.h"

namespace mischief::graffiti {

// The graffiti prank: hold the finger to spray the pieces onto the car, let go while the owner
// looks back. Its own phases (start, game, end) are mirrored into the game states: start is
// Prepare, game Playing, and end Win or GameOver.
class CarGraffitiManager final : public BaseGameManager {
 public:
  enum class State { start = 0, game = 1, end = 2 };
  static constexpr float WALK_SPEED = 1.8f;
  static constexpr float FLEE_SPEED = 1.5f;
  static constexpr float CLEAR_AFTER = 0.1f;
  static constexpr float GAME_OVER_AFTER = 0.5f;
  static constexpr float RESULT_SCREEN_AFTER = 1.0f;
  inline static const char* TUTORIAL_KEY = "ClearedGraffitiTutorial";

  eng::Ref<DragHandler> dragHandler;
  std::shared_ptr<eng::Material> rainbowGrafitiMaterial, rainbowMarkerMaterial;
  std::vector<eng::Ref<Graffiti>> graffiti;
  int countGraffiti = 0;
  eng::Ref<ProgressBar> bar;
  float graffitiFinishTime = 0.0f;
  float graffitiProgress = 0.0f;
  eng::Ref<eng::Animator> playerAnim;
  eng::Ref<IKControl> playerDrawIK;
  eng::Ref<eng::Transform> drawIKTrans;
  eng::Ref<eng::Transform> playerTrans;
  float playerMoveToGraffiti = 1.5f;
  float playerToGraffitiDiffrence = -0.55f;
  eng::Vec3 playerClearRot{0.0f, 180.0f, 0.0f};
  eng::Vec3 playerStartPos{-5.0f, 0.0f, -2.1f};
  eng::Vec3 playerGamePos{-1.9f, 0.0f, -1.75f};
  eng::Vec3 playerGameOverPos{-8.0f, 0.0f, -3.0f};
  eng::Ref<GraffitiMarker> marker;
  eng::Ref<CarGraffitiTarget> target;
  std::vector<eng::Ref<CarGraffitiTarget>> targets;
  std::vector<float> lockBackTime = {2.0f, 3.0f};
  int lockBackCount = 0;
  eng::Ref<GameCamera> mainCamera;
  float gameStartTime = 2.5f;
  float time = 0.0f;
  bool bTouch = false;
  eng::Ref<eng::GameObject> tutorialCanvas, tutorialStop, tutorialPush;
  eng::Ref<ButtonElement> rewardButton;
  bool bTutorialOn = false;
  bool touchOK = false;
  State mode = State::start;

  static CarGraffitiManager* GetInstance();
  void Init(const GraffitiDataSet& data);
  void ClearGraffiti() { graffiti.clear(); }
  void SetGraffiti(Graffiti& piece) { graffiti.emplace_back(&piece); }
  // Sums the pieces' spraying times; once the set's pieces are in.
  void PiecesReady();
  void SetUpRewardButton();
  void CreateRainBow();
  void Clear();
  void GameOver();
  // The calm seconds before the next look.
  float CalmTime() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateStart(float dt);
  void UpdateGame(float dt);
  void UpdateEnd(float dt);
  void ShowHint(bool stop);
  bool rewardPending_ = false;
};

}  // namespace mischief::graffiti
