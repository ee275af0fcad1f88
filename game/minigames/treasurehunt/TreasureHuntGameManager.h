#pragma once
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "game/core/BaseGameManager.h"
#include "game/core/FingerHint.h"
#include "game/core/RewardButton.h"
#include "game/minigames/treasurehunt/Loupe.h"
#include "game/minigames/treasurehunt/TreasureHuntGameUI.h"
#include "game/minigames/treasurehunt/TreasureHuntTarget.h"
#include "game/toolkit/SimpleDragger.h"

namespace mischief::treasurehunt {

// The treasure-hunt prank: a character hides things about their person; the player moves a
// magnifying glass over them, and each thing seen through it is found (its picture lights up in
// the bar, it swells and goes, the character looks sad). Finding them all wins; there is no way
// to lose. Before the glass is first moved, a rewarded video can swap in another character.
//
// Prepare (one frame) -> Playing/Search -> Win (confetti 1 s after the last find, the clear report
// 1 s later).
class TreasureHuntGameManager final : public BaseGameManager {
 public:
  static constexpr float WIN_DELAY = 1.0f;
  static constexpr float CLEAR_REPORT_DELAY = 1.0f;

  eng::Ref<TreasureHuntGameUI> GameUI;
  eng::Ref<eng::GameObject> Tut;
  eng::Ref<FingerHint> tutorialHint;
  eng::Ref<TreasureHuntTarget> target;
  eng::Ref<TreasureHuntTarget> rewardedTarget;
  eng::Ref<SimpleDragger> dragger;
  eng::Ref<Loupe> loupe;
  eng::Template foundedEffect;
  eng::Ref<TreasureHuntTarget> selectedTarget;
  std::vector<eng::Ref<TreasureItem>> items;
  int itemLeft = 0;
  eng::Ref<eng::Camera> cam;
  eng::Ref<eng::Transform> targetSpot;  // where a character stands

  static TreasureHuntGameManager* GetInstance();

  // The character from a template (the template's own is removed), or the one a video unlocks.
  void SetTarget(const eng::Template& character);
  void SetRewardTarget(const eng::Template& character);
  void CheckRewardedAds();
  void SetUpTarget(TreasureHuntTarget& character);
  void SubcribeEvent();
  void Detected(TreasureItem& item);
  void WinGame(float delay);

 protected:
  void Awake() override;
  void Update() override;
  eng::Coroutine DelayStartGame() override;

 private:
  TreasureHuntTarget* Place(const eng::Template& character, bool shown);
  void ShowTutorial(bool shown);
  eng::Ref<RewardButton> reward_;
  bool dragged_ = false;
};

}  // namespace mischief::treasurehunt
