/*
 * Runs the search from its one-frame start to the win. Characters are placed first; DelayStartGame
 * then passes the chosen one to SetUpTarget, which fills the items and the bar, subscribes to
 * finds and switches the loupe on. Finds come back through OnDetected to Detected, which counts
 * itemLeft down and wins at zero. Until dragged_ is set by the first drag, the rewarded character
 * may still replace the target.
 */
#include "game/minigames/treasurehunt/TreasureHuntGameManager.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace mischief::treasurehunt {

TreasureHuntGameManager* TreasureHuntGameManager::GetInstance() {
  // Null when the current manager belongs to another kind, so callers have to check.
  return dynamic_cast<TreasureHuntGameManager*>(BaseGameManager::Instance());
}

void TreasureHuntGameManager::Awake() {
  BaseGameManager::Awake();
  if (dragger && loupe) dragger->SetTarget(loupe.Get());
  if (GameUI) {
    GameUI->Hide();
    GameUI->HideRewarded();
  }
  if (dragger)
    dragger->_OnDrag
        .Subscribe([this](bool) {
          ShowTutorial(false);
          if (!dragged_) {
            // The other character can be had only until the glass first moves.
            dragged_ = true;
            if (GameUI) GameUI->HideRewarded();
          }
        })
        .AddTo(*this);
  StartGame();
}

// One frame, so the stage manager has put in the entry's characters; then the search begins.
eng::Coroutine TreasureHuntGameManager::DelayStartGame() {
  co_await eng::NextFrame();
  SetGameState(GameState::Playing);
  SetPhase("Search");
  if (TreasureHuntTarget* t = target.Get()) SetUpTarget(*t);
  if (rewardedTarget) CheckRewardedAds();
  ShowTutorial(true);
}

// Puts a copy under targetSpot, or under this object when no spot is set. A copy without a
// TreasureHuntTarget is destroyed again and null returned, which tells the callers to keep the
// character they have.
TreasureHuntTarget* TreasureHuntGameManager::Place(const eng::Template& character, bool shown) {
  if (!character) return nullptr;
  eng::Transform* spot = targetSpot ? targetSpot.Get() : &transform();
  eng::GameObject& copy = character.Instantiate(spot);
  copy.SetActive(shown);
  auto* t = copy.GetComponentInChildren<TreasureHuntTarget>(true);
  if (!t) {
    eng::LogLine("TreasureHunt: the character " + character.path() + " has no TreasureHuntTarget");
    eng::DestroyNow(copy);
  }
  return t;
}

// Only swaps the object; items and the bar are filled later by SetUpTarget. Call it before
// DelayStartGame goes on, or selectedTarget would still refer to the destroyed character.
void TreasureHuntGameManager::SetTarget(const eng::Template& character) {
  TreasureHuntTarget* t = Place(character, true);
  if (!t) return;
  if (target) eng::DestroyNow(target->gameObject());
  target = t;
}

void TreasureHuntGameManager::SetRewardTarget(const eng::Template& character) {
  TreasureHuntTarget* t = Place(character, false);
  if (!t) return;
  if (rewardedTarget) eng::DestroyNow(rewardedTarget->gameObject());
  rewardedTarget = t;
  if (GameUI && GameUI->rewaredButton)
    if (eng::Image* picture = GameUI->rewaredButton->thumnail.Get()) picture->sprite = t->avatar;
}

void TreasureHuntGameManager::CheckRewardedAds() {
  if (!rewardedTarget || !GameUI || !GameUI->rewaredButton) return;
  // Also hides a rewarded character that came with the template and did not pass through Place.
  rewardedTarget->gameObject().SetActive(false);
  GameUI->ShowRewarded();
  // The button is attached once; a later call only shows it again.
  if (reward_) return;
  reward_ = &RewardButton::Attach(*GameUI->rewaredButton, RewardButton::Mode::Help, *this, [this] {
    if (GameUI) GameUI->HideRewarded();
    if (target) target->gameObject().SetActive(false);
    if (TreasureHuntTarget* extra = rewardedTarget.Get()) {
      extra->gameObject().SetActive(true);
      SetUpTarget(*extra);
    }
  });
  // After the first drag a swap would throw away finds, since SetUpTarget starts the count afresh.
  reward_->canAsk = [this] { return IsPlaying() && !dragged_; };
}

// Starts the search on one character, replacing the former items and count: going from three
// things to four sets itemLeft to 4. Call it once per character, because a second call would
// subscribe again and each find would count twice.
void TreasureHuntGameManager::SetUpTarget(TreasureHuntTarget& character) {
  selectedTarget = &character;
  items.clear();
  for (const auto& i : character.items)
    if (i && !i->isDetected) items.push_back(i);
  itemLeft = static_cast<int>(items.size());
  for (const auto& i : items) i->foundedEffect = foundedEffect;
  if (GameUI) {
    GameUI->SetButton(items, true);
    GameUI->Show();
  }
  SubcribeEvent();
  // Only now can the glass find anything: a find before the bar is linked would go unheard.
  if (loupe) loupe->detecting = true;
}

void TreasureHuntGameManager::SubcribeEvent() {
  for (const auto& ref : items)
    if (TreasureItem* item = ref.Get())
      item->OnDetected
          .Subscribe([this](const eng::Ref<TreasureItem>& found) {
            if (found) Detected(*found);
          })
          .AddTo(*this);
}

void TreasureHuntGameManager::Detected(TreasureItem& item) {
  if (!selectedTarget || HasResult()) return;
  // Only the selected character's items count (a find belongs to the search it was made in).
  bool mine = false;
  for (const auto& i : items) mine |= i.Get() == &item;
  if (!mine) return;
  // Three things go 3, 2, 1, 0, and the last find wins.
  --itemLeft;
  selectedTarget->SadFace();
  if (itemLeft == 0) WinGame(WIN_DELAY);
}

void TreasureHuntGameManager::Update() {
  if (TreasureHuntTarget* t = selectedTarget.Get(); t && loupe)
    t->SetEyeMovement(loupe->transform().position());
}

void TreasureHuntGameManager::ShowTutorial(bool shown) {
  if (Tut) Tut->SetActive(shown);
  FingerHint* hint = tutorialHint.Get();
  if (!hint) return;
  if (!shown || !loupe || !selectedTarget) {
    hint->Hide();
    return;
  }
  // From the glass over to the character.
  hint->Slide(loupe->transform().position(),
              selectedTarget->transform().position() + eng::Vec3(0.0f, 1.1f, 0.0f));
}

void TreasureHuntGameManager::WinGame(float delay) {
  if (HasResult()) return;
  if (TreasureHuntTarget* t = selectedTarget.Get(); t && t->eyes) t->eyes->isEnd = true;
  eng::Audio::Shared().Play("win");
  // Both times run from the last find: with a delay of 1 this passes 2 for the clear report and 1
  // for the confetti.
  Win(delay + CLEAR_REPORT_DELAY, delay);
}

}  // namespace mischief::treasurehunt
