#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/core/BaseGameManager.h"
#include "game/core/SelectableElement.h"
#include "game/minigames/dighole/DigHoleDataSet.h"

namespace mischief::dighole {

class DigHoleGameUI;
class DigWithMouse;
class PrankItemDragger;

// The dig-hole prank: the player rubs the marked spot until a hole is dug, drags prank items
// into it (at least three drops), presses Next; leaves cover the hole, the victim walks over it
// and falls in, and the covering blows apart. There is no way to lose.
//
// Prepare (until the intro calls GoToDig) -> Playing/Dig -> Transition/Put -> Transition/Bury
// -> the prank sequence -> Win (confetti, clear report 1 s later).
class DigHoleGameManager final : public BaseGameManager {
 public:
  enum class GamePhase { Dig = 0, Put = 1, Bury = 2 };

  static constexpr float CELLS_PER_UNIT = 4.0f;     // cells are a quarter unit wide
  static constexpr int CELLS_TO_DIG = 15;           // more than this many cells...
  static constexpr int ATTEMPTS_TO_DIG = 40;        // ...and more than this many dig touches
  static constexpr float DIG_PHASE_SECONDS = 5.0f;  // or the dig phase has lasted this long
  static constexpr float START_DELAY = 2.0f;
  static constexpr float BURST_DROP = 0.3f;     // bursts spawn this far below the hole centre
  static constexpr int DROPS_BEFORE_NEXT = 2;   // Next shows once more drops than this
  static constexpr float HIGH_ITEM_Y = -0.15f;  // drops above this did not fall in
  static constexpr float BURY_START_WAIT = 1.0f;
  static constexpr float BURY_SECONDS = 2.0f;
  static constexpr float PRANK_DELAY = 0.5f;
  static constexpr float EXPLOSION_DEPTH = 0.8f;
  static constexpr float EXPLOSION_RADIUS = 3.0f;
  static constexpr float EXPLOSION_FORCE = 10.0f;
  static constexpr float EXPLOSION_UPWARD = 0.2f;
  static constexpr float CLEAR_REPORT_DELAY = 1.0f;

  eng::Ref<DigHoleGameUI> inGameUI;
  eng::Ref<eng::Timeline> introTimeline;
  eng::Ref<eng::Timeline> prankTimeline;
  std::vector<eng::Template> prankItems;  // the default items; a stage's own list replaces them
  eng::Ref<PrankItemDragger> dragger;
  eng::Ref<DigWithMouse> digger;  // opens the whole hole when digging ends
  eng::Ref<eng::Transform> boyRoot;
  eng::Ref<eng::Animator> boyAnim;
  eng::Ref<eng::Animator> buryAnimator;
  eng::Template digEffectPref;
  std::vector<eng::Ref<eng::GameObject>> victims;
  std::vector<eng::Ref<eng::Transform>> releasedItems;
  eng::Ref<eng::Transform> digPosition;
  eng::Ref<eng::GameObject> markerRing;  // the painted guide, put away once the hole is open
  float digRadius = 0.1f;
  GamePhase gamephase = GamePhase::Dig;
  std::vector<std::pair<int, int>> digPositions;
  float digCooldown = 0.2f;
  float currentDigCooldown = 0.0f;
  float currentPhaseTime = 0.0f;
  int digAttempt = 0;
  int numberOfPutItem = 0;
  // The delay the prank sequence's "WinGame" entry passes on.
  float winDelay = 1.0f;

  // The running manager as this kind, or null.
  static DigHoleGameManager* GetInstance();

  // Switches on the chosen victim (an index out of range takes the first, with a log line),
  // takes the stage's items when it names any, and starts the game.
  void Init(const DigHoleDataSet& data);
  // Replaces the items when `items` is not empty (unset paths are dropped).
  void SetPrankItems(const std::vector<eng::Template>& items);
  // The victim switched on for this stage (null before Init or without victims).
  eng::GameObject* victim() const { return victim_.Get(); }

  void GoToDig();
  // One dig touch at (x, z) from the hole centre; true when it dug a new cell.
  bool DigAtPos(float x, float z, bool isDigAtHole);
  void CheckProgress();
  void GoToPutPhase();
  void PutPhase(const eng::Ref<SelectableElement>& item);
  void HandlePutItem(const eng::Ref<eng::Transform>& item);
  void NextPhase();
  void GoBuryPhase();
  void ClearHighItem();
  void GoToEndScene();
  void ExplodeLeaf();
  void WinGame(float delay);
  void LoseGame(float delay);

  // The world x/z centre of the hole (origin without a marker).
  eng::Vec3 HoleCentre() const;

 protected:
  void Awake() override;
  void Update() override;
  eng::Coroutine DelayStartGame() override;

 private:
  void EnterPutStep();
  std::vector<SelectableElement*> ItemPrototypes();
  const eng::Template* SourceOf(const SelectableElement* item) const;
  eng::Coroutine BurySequence();
  eng::Coroutine EndSceneSequence();
  eng::Coroutine LoseSequence(float delay);

  eng::Ref<eng::GameObject> victim_;
  // One inactive copy of each item, read for its picture; and the template it came from.
  eng::Ref<eng::GameObject> prototypes_;
  std::vector<std::pair<eng::Ref<SelectableElement>, eng::Template>> sources_;
  bool itemsWired_ = false;
  bool dropsWired_ = false;
};

}  // namespace mischief::dighole
