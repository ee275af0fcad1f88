#pragma once
#include <vector>

#include "engine/geom/DestructibleGround.h"
#include "engine/scene/Camera.h"
#include "game/core/BaseGameManager.h"
#include "game/core/DefaultSelectMenuGameUI.h"
#include "game/core/FingerHint.h"
#include "game/minigames/makecoffee/GroundCutter.h"
#include "game/minigames/makecoffee/MakeCoffeeDataSet.h"
#include "game/minigames/makecoffee/MakeCoffeeLayout.h"
#include "game/minigames/makecoffee/MakeCoffeeLiquidType.h"
#include "game/toolkit/CheckCameraPostion.h"
#include "game/toolkit/FluidSpawner.h"
#include "game/toolkit/LiquidCoffee.h"

namespace mischief::makecoffee {

// The make-coffee puzzle, seen from the side: liquid pours from emitters at the top onto a body
// of ground; the player carves channels with a finger so that it runs down into the cup. The
// liquid is picked from the menu first. Won when the cup has caught 51 drops, or 6 s after the
// liquid passed every checkpoint. A level whose pour is spent (every emitter done, every drop
// gone) without either is lost, so no level is left hanging.
//
// Prepare (the menu) -> Playing/Pour (GameStart) -> Win, or GameOver when the pour is spent.
class MakeCoffeeGameManger final : public BaseGameManager {
 public:
  static constexpr float START_PLAY_DELAY = 0.5f;
  static constexpr float CAMERA_FIRST_MOVE = 0.1f;
  static constexpr float CAMERA_HOLD = 2.0f;
  static constexpr float CAMERA_SECOND_MOVE = 2.0f;
  static constexpr float TUTORIAL_AFTER = 1.5f;
  static constexpr float FOLLOW_SHARE = 0.02f;  // of the way to a low drop, on even frames
  static constexpr float FOLLOW_LOW = -4.3f;
  static constexpr float FOLLOW_HIGH = 8.0f;
  static constexpr float WIN_AFTER_CHECKPOINTS = 6.0f;
  static constexpr float CUP_WIN_PROGRESS = 0.2f;
  static constexpr float FINAL_CAMERA_MOVE = 2.0f;
  static constexpr float CLEAR_DELAY = 1.0f;

  eng::Ref<DefaultSelectMenuGameUI> gameUI;
  std::vector<eng::Ref<MakeCoffeeLiquidType>> liquidDatas;
  std::vector<eng::Ref<FluidSpawner>> liquidGenerators;
  eng::Ref<eng::DestructibleGround> destructible;
  eng::Ref<eng::GameObject> _tutorialCanvas;
  eng::Ref<FingerHint> tutorialHint;
  std::vector<eng::Vec3> posOfCamera;
  eng::Ref<eng::GameObject> mainCamera;
  eng::Ref<LiquidCoffee> theLiquid;
  std::vector<eng::Ref<CheckCameraPostion>> listCheckCameraPosWhilePlaying;
  int countCheckCamera = 0;
  bool isCameraAtBottom = false;
  float countTimeForWin = 0.0f;
  eng::Ref<eng::Transform> mainCoffeeWaterContainer;
  // The holes carved at the start: centre and radius.
  std::vector<LayoutHole> awakeCircleClippers;
  eng::Ref<GroundCutter> cutter;
  // The level being played (set before Init).
  MakeCoffeeLayout level;
  // Where the level's parts go (emitters, rocks, checkpoints), and the cup's root.
  eng::Ref<eng::Transform> levelRoot;
  eng::Ref<eng::Transform> cup;

  static MakeCoffeeGameManger* GetInstance();

  void SetLevel(const MakeCoffeeLayout& layout);
  void Init(const MakeCoffeeDataSet& data);
  void GameStart(SelectableElement& element);
  void InitGamePlay();
  void MoveCameraWhilePlaying(float pos);
  void StartGamePlay();
  // Drops poured so far that are still alive.
  int LiveDrops() const;

 protected:
  void Awake() override;
  void Update() override;
  eng::Coroutine DelayStartGame() override;

 private:
  eng::Coroutine CameraOpening();
  eng::Coroutine MoveCamera(eng::Vec3 to, float seconds);
  void WinGame();
  bool chosen_ = false;
  bool pourSeen_ = false;
  uint64_t frame_ = 0;
};

}  // namespace mischief::makecoffee
