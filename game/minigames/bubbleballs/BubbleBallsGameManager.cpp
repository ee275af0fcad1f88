/*
 * Runs one round from the wired stage to its result. Init picks the target and the ball set, joins
 * judge, goal, remover and observer through callbacks and starts the game; DelayStartGame later
 * unlocks the popping. While playing, Update keeps asking whether the board can still be won, and
 * the judge's callback reports the win. Both endings lock the remover and do nothing once a result
 * stands.
 */
#include "game/minigames/bubbleballs/BubbleBallsGameManager.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "game/minigames/bubbleballs/Bubble.h"

namespace mischief::bubbleballs {

// Null when the current manager belongs to another kind, so callers must check.
BubbleBallsGameManager* BubbleBallsGameManager::GetInstance() {
  return dynamic_cast<BubbleBallsGameManager*>(BaseGameManager::Instance());
}

void BubbleBallsGameManager::Start() {
  if (_followingCamera && _spawnerTf)
    _followingCamera->InitTargetPositionY(_spawnerTf->position().y);
}

void BubbleBallsGameManager::Init(const BubbleBallsDataSet& data) {
  UseBallSet(0);
  // The entry's target was range-checked with the catalogue.
  for (size_t i = 0; i < _targets.size(); ++i)
    if (_targets[i]) _targets[i]->SetActive(static_cast<int>(i) == data.TargetIndex);
  if (ClearJudger* j = _clearJudger.Get()) {
    j->Reset();
    j->_onClearJudgeCompleted = [this] { WinGame(0.0f); };
    if (GoalArea* g = _goalArea.Get()) g->_onHitBallNotCounted = [j] { j->OnCounted(); };
  }
  if (BubbleRemover* r = _remover.Get()) {
    if (_followingCamera) r->_Camera = _followingCamera->_camera;
    // The first removal closes the reward offer for the rest of the round: the button goes, and
    // popped_ makes canAsk refuse.
    r->OnRemove.push_back([this] {
      popped_ = true;
      if (rewardButton) rewardButton->gameObject().SetActive(false);
    });
  }
  if (MainBallObserver* o = _mainBallObserver.Get())
    o->onMinPositionY = [this](float y) {
      if (_followingCamera) _followingCamera->TargetPositionY(y);
    };
  SetUpRewardButton();
  StartGame();
}

eng::Coroutine BubbleBallsGameManager::DelayStartGame() {
  co_await eng::Wait(OPENING_SECONDS);
  SetGameState(GameState::Playing);
  SetPhase("Pop");
  if (_remover) _remover->isLocked = false;
}

// Shows one set, hides the others and refills the observer's list from it. Balls() and CannotWin
// read that list, so they follow the swap.
void BubbleBallsGameManager::UseBallSet(size_t index) {
  for (size_t i = 0; i < _ballSets.size(); ++i)
    if (_ballSets[i]) _ballSets[i]->SetActive(i == index);
  if (MainBallObserver* o = _mainBallObserver.Get()) {
    o->_balls.clear();
    if (index < _ballSets.size() && _ballSets[index])
      for (MainBall* b : _ballSets[index]->GetComponentsInChildren<MainBall>(true))
        o->_balls.emplace_back(b);
    o->ResetStream();
  }
}

std::vector<MainBall*> BubbleBallsGameManager::Balls() const {
  std::vector<MainBall*> out;
  if (_mainBallObserver)
    for (const auto& b : _mainBallObserver->_balls)
      if (b && b->gameObject().activeInHierarchy()) out.push_back(b.Get());
  return out;
}

// Every tap asks for the video once, on its release; a granted one swaps in the reward balls.
void BubbleBallsGameManager::SetUpRewardButton() {
  ButtonElement* b = rewardButton.Get();
  if (!b) return;
  b->gameObject().SetActive(true);
  reward = &RewardButton::Attach(*b, RewardButton::Mode::Help, *this, [this] { RewardGranted(); });
  reward->canAsk = [this] { return IsPlaying() && !popped_; };
}

void BubbleBallsGameManager::RewardGranted() {
  UseBallSet(1);
  if (ButtonElement* b = rewardButton.Get()) {
    if (b->checkImage) b->checkImage->gameObject().SetActive(true);
    b->gameObject().SetActive(false);
  }
  eng::Audio::Shared().Play("giggle");
}

// Adds the balls already counted to those that can still arrive. With 10 needed, 6 counted and 3
// in reach, 9 is too few and the board is lost.
bool BubbleBallsGameManager::CannotWin() const {
  const ClearJudger* j = _clearJudger.Get();
  if (!j || j->IsCleared() || !level) return false;
  // For a goal centred at 0.6 and 1.2 high this is 0.6 - 0.6 - 1.0 = -1.0.
  const float bottom = level->goal.center.y - 0.5f * level->goal.size.y - LOST_MARGIN;
  int reachable = j->Count();
  bool moving = false;
  for (const MainBall* b : Balls()) {
    // Already part of j->Count(); adding it again would hide a lost board.
    if (b->IsAlreadyCounted()) continue;
    const eng::Vec3 p = b->transform().position();
    if (p.y < bottom || std::abs(p.x) > BOARD_HALF_WIDTH + LOST_MARGIN) continue;  // lost
    ++reachable;
    if (b->IsActivated() && b->_rb && !b->_rb->IsSleeping()) moving = true;
  }
  // Tested before the movement, so a hopeless board ends even while balls still roll.
  if (reachable < j->_needCount) return true;
  // A ball in motion may yet land in the tub or wake a grey one.
  if (moving) return false;
  // The camera only goes down: a bubble above the view can no longer be rubbed.
  const eng::Camera* cam = _followingCamera ? _followingCamera->_camera.Get() : nullptr;
  // The orthographic size is half the view's height. Without a camera the huge value leaves every
  // whole bubble in reach.
  const float top = cam ? cam->transform().position().y + cam->orthographicSize : 1e30f;
  for (const Bubble* bubble : gameObject().GetComponentsInChildren<Bubble>())
    if (!bubble->IsPopped() && bubble->transform().position().y < top) return false;
  return true;  // nothing left to pop in reach and nothing moving: the count stands
}

void BubbleBallsGameManager::Update() {
  if (!IsPlaying()) return;
  if (CannotWin()) LoseGame(LOSE_DELAY);
}

void BubbleBallsGameManager::WinGame(float delay) {
  if (HasResult()) return;
  if (_remover) _remover->isLocked = true;
  eng::Audio::Shared().Play("win");
  Win(delay);  // the counter has shown its tick for a second already
}

void BubbleBallsGameManager::LoseGame(float delay) {
  if (HasResult()) return;
  if (_remover) _remover->isLocked = true;
  eng::Audio::Shared().Play("fail");
  Lose(delay);
}

}  // namespace mischief::bubbleballs
