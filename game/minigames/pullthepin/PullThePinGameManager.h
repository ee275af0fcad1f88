#pragma once
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "game/core/BaseGameManager.h"
#include "game/core/FingerHint.h"
#include "game/minigames/pullthepin/PinDragger.h"
#include "game/minigames/pullthepin/PinView.h"
#include "game/minigames/pullthepin/PullPinCharacter.h"
#include "game/minigames/pullthepin/PullPinObject.h"
#include "game/minigames/pullthepin/PullThePinDataSet.h"
#include "game/minigames/pullthepin/PullThePinLayout.h"

namespace mischief::pullthepin {

// The pull-the-pin prank: pins hold balls above two people; the player taps or swipes pins out
// of the way, the balls fall, and every ball that lands on a person bursts and is counted. When
// every ball has hit, both people get angry and the stage is won. A ball lost past both people
// can never be counted, so the board is lost and the failure panel offers the retry.
//
// Prepare (1 s of opening) -> Playing ("Pull") -> Win (angry people, confetti after 1 s, clear
// 1 s later) or GameOver.
class PullThePinGameManager final : public BaseGameManager {
 public:
  static constexpr float OPENING_SECONDS = 1.0f;
  static constexpr float WIN_DELAY = 1.0f;
  static constexpr float CLEAR_AFTER_CONFETTI = 1.0f;
  static constexpr float LOSE_DELAY = 1.0f;
  static constexpr float HINT_BACK = 0.25f;  // the hint's point, toward the camera

  eng::Ref<PinDragger> pinDragger;
  std::vector<eng::Ref<PinView>> pinList;  // when empty at Init, every pin of the stage
  std::vector<eng::Ref<PullPinObject>> objectList;
  eng::Template dustParticlePrefab;
  eng::Ref<PullPinCharacter> left, right;
  std::vector<eng::Ref<PullPinCharacter>> lefts, rights;
  eng::Ref<eng::GameObject> _tutorialCanvas;
  eng::Ref<eng::Camera> _camera;
  eng::Ref<FingerHint> finger;
  eng::Vec3 fingerPos1{0.0f}, fingerPos2{0.0f};
  int numberObjectLeft = 0;
  // The board the stage was built from (bots and tests read it).
  const PullThePinLayout* level = nullptr;

  static PullThePinGameManager* GetInstance();
  const eng::Template& DustParticlePrefab() const { return dustParticlePrefab; }

  void Init(const PullThePinDataSet& data);
  bool CheckWin() const { return numberObjectLeft <= 0; }
  void WinGame(float delay);
  void LoseGame(float delay);
  // A ball below the floor or beyond the board's sides: it can reach no one any more.
  static bool IsLost(const eng::Vec3& position);

 protected:
  void Update() override;
  eng::Coroutine DelayStartGame() override;
};

}  // namespace mischief::pullthepin
