#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/BaseGameManager.h"
#include "game/core/DefaultSelectMenuGameUI.h"
#include "game/core/SelectableElement.h"
#include "game/minigames/shuffle/BoxesManager.h"
#include "game/minigames/shuffle/ShuffleDataSet.h"
#include "game/minigames/shuffle/ShuffleTarget.h"
#include "game/toolkit/CameraControl.h"
#include "game/toolkit/DragHandler.h"

namespace mischief::shuffle {

// The shuffle prank, a shell game with a twist: the player picks an insect from the item menu;
// it hops into the middle of three boxes; the boxes are swapped in the stage's scripted order;
// the victim, who was looking at a phone, turns to the boxes; the player taps the box that
// holds the insect. The victim then picks up the tapped box instead of the phone: the right one
// lets the insect crawl onto the victim's face (a win), any other one just pleases the victim
// (a loss).
//
// Prepare -> Playing (mode start: the menu, the hop, the swaps; mode game: waiting for the tap)
// -> PreGameOver (mode eat and end: the box goes to the victim) -> Win or GameOver, reported
// 2.2 + 1 s after the box arrives.
class BugGameManager final : public BaseGameManager {
 public:
  enum class State { start = 0, game = 1, eat = 2, end = 3 };

  static constexpr float OPENING_SECONDS = 0.5f;
  static constexpr float PUT_IN_BOX_DELAY = 1.5f;
  static constexpr float TAP_DISTANCE = 20.0f;
  static constexpr float TURN_SPEED = 250.0f;  // degrees per second
  static constexpr float SET_BOX_DELAY = 1.2f;
  static constexpr float EAT_DELAY = 1.4f;
  static constexpr float OUTCOME_DELAY = 2.2f;
  static constexpr float REPORT_DELAY = 1.0f;
  static constexpr float CRAWL_WAIT = 1.5f;
  static constexpr float CRAWL_SPEED = 1.0f;
  static constexpr float CRAWL_REACH = 0.1f;
  static constexpr float BOX_IN_HAND_SCALE = 0.8f;
  static constexpr eng::Vec3 BOX_IN_HAND{-0.051f, 0.058f, -0.018f};
  static constexpr const char* KEY = "ClearedShuffleTutorial";
  static constexpr int defaultValue = -1;

  eng::Ref<DragHandler> dragHandler;  // empty: the level loop's shared one
  eng::Ref<BoxesManager> boxManager;
  std::vector<eng::Ref<SelectableElement>> throwItems;
  eng::Ref<eng::GameObject> bug;
  float bugScale = 1.0f;
  eng::Ref<CameraControl> gameCamera;
  eng::Ref<eng::Animator> playerAnim;
  eng::Ref<eng::Animator> targetAnim;
  eng::Ref<eng::GameObject> phone;
  std::vector<eng::Ref<ShuffleTarget>> targets;
  eng::Ref<ShuffleTarget> target;
  eng::Ref<eng::Transform> faceTrans;
  eng::Ref<DefaultSelectMenuGameUI> gameUI;
  eng::Ref<eng::GameObject> tutorialCanvas;
  bool bTutorialOn = true;
  State mode = State::start;
  bool bClear = false;

  static BugGameManager* GetInstance();

  // Shows the chosen victim, hands the swaps to the boxes and listens for taps.
  void Init(const ShuffleDataSet& dataSet);
  void SetShuffleData(const ShuffleDataSet& data);
  // The camera the boxes are tapped through (the rig's own).
  eng::Camera* GameCamera() const;

 protected:
  void Awake() override;
  eng::Coroutine DelayStartGame() override;
  void Update() override;

 private:
  void GameStart(const eng::Ref<SelectableElement>& element);
  void PutInBox();
  void SetBox();
  void Eat();
  void Clear();
  void GameOver();
  void OnTap(const eng::Vec3& screen);
  void SetBool(const eng::Ref<eng::Animator>& anim, const char* name);
  eng::Coroutine VictimTurn();
  eng::Coroutine Crawl();
};

}  // namespace mischief::shuffle
