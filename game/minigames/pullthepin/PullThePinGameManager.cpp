/*
 * Runs a stage from setup to its result. Init picks the people, gathers pins and balls and locks
 * the dragger; DelayStartGame unlocks it and shows the hint. From then on Update polls the counter
 * that ball hits lower, and the positions of the balls still falling.
 */
#include "game/minigames/pullthepin/PullThePinGameManager.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace mischief::pullthepin {

// Null when there is no current manager or it belongs to another kind, so callers must test the
// result.
PullThePinGameManager* PullThePinGameManager::GetInstance() {
  return dynamic_cast<PullThePinGameManager*>(BaseGameManager::Instance());
}

namespace {
// Shows only the chosen one of a side's people; the index was range-checked with the catalogue.
eng::Ref<PullPinCharacter> ShowOnly(const std::vector<eng::Ref<PullPinCharacter>>& people,
                                    int index) {
  // Stays empty if the chosen slot is empty, which is why WinGame tests left and right.
  eng::Ref<PullPinCharacter> chosen;
  for (size_t i = 0; i < people.size(); ++i) {
    if (!people[i]) continue;
    const bool on = static_cast<int>(i) == index;
    people[i]->gameObject().SetActive(on);
    if (on) chosen = people[i];
  }
  return chosen;
}
}  // namespace

void PullThePinGameManager::Init(const PullThePinDataSet& data) {
  left = ShowOnly(lefts, data.LeftHumanIndex);
  right = ShowOnly(rights, data.RightHumanIndex);
  StartGame();
  // The bot looks pins up here by the solution's indices, so a list wired beforehand must be in
  // the layout's pin order.
  if (pinList.empty())
    for (PinView* p : gameObject().GetComponentsInChildren<PinView>(true)) pinList.emplace_back(p);
  objectList.clear();
  for (PullPinObject* o : gameObject().GetComponentsInChildren<PullPinObject>(true))
    objectList.emplace_back(o);
  numberObjectLeft = static_cast<int>(objectList.size());
  // Hit() outlives every stage, so the subscription is tied to this manager; otherwise later hits
  // would call into a destroyed object.
  PullPinObject::Hit().Subscribe([this](bool) { --numberObjectLeft; }).AddTo(*this);
  if (PinDragger* d = pinDragger.Get()) {
    d->SetIsLock(true);
    d->OnDrag
        .Subscribe([this](eng::Vec2) {
          if (!IsPlaying()) return;
          if (_tutorialCanvas) _tutorialCanvas->SetActive(false);
          if (finger) finger->Hide();
        })
        .AddTo(*this);
  }
}

eng::Coroutine PullThePinGameManager::DelayStartGame() {
  co_await eng::Wait(OPENING_SECONDS);
  SetGameState(GameState::Playing);
  SetPhase("Pull");
  if (PinDragger* d = pinDragger.Get()) d->SetIsLock(false);
  // The layout check keeps at least one pin, so the hint always has one to slide along.
  if (pinList.empty() || !pinList[0]) co_return;
  fingerPos1 = pinList[0]->GetMiddlePoint();
  fingerPos2 = pinList[0]->PulledPos();
  if (_tutorialCanvas) _tutorialCanvas->SetActive(true);
  if (!finger && _tutorialCanvas && _camera)
    finger = &FingerHint::Create(*_tutorialCanvas, *_camera);
  // For a pin at z = 0, subtracting this puts the hint at z = -0.25, in front of the pins.
  const eng::Vec3 back = HINT_BACK * eng::Vec3(0, 0, 1);
  if (finger) finger->Slide(fingerPos1 - back, fingerPos2 - back);
}

bool PullThePinGameManager::IsLost(const eng::Vec3& p) {
  // With a half width of 2.7 and a margin of 1, a ball at x = 3.8 is lost and one at x = 3.6 is
  // not.
  return p.y < -LOST_MARGIN || std::abs(p.x) > BOARD_HALF_WIDTH + LOST_MARGIN;
}

void PullThePinGameManager::Update() {
  if (!IsPlaying()) return;
  if (CheckWin()) {
    WinGame(WIN_DELAY);
    return;
  }
  // Burst balls are skipped: their Ref is empty once they are destroyed, and IsHit covers the time
  // before that.
  for (const auto& o : objectList)
    if (o && !o->IsHit() && IsLost(o->transform().position())) {
      LoseGame(LOSE_DELAY);
      return;
    }
}

void PullThePinGameManager::WinGame(float delay) {
  if (HasResult()) return;
  // Both times run from now: confetti after 1 s and the clear after 1 + 1 = 2 s.
  Win(delay + CLEAR_AFTER_CONFETTI, delay);
  if (PinDragger* d = pinDragger.Get()) d->SetIsLock(true);
  if (left) left->SetAnimTrigger(PullPinCharacter::ANGRY);
  if (right) right->SetAnimTrigger(PullPinCharacter::ANGRY);
  eng::LogLine("WinGame");
  eng::Audio::Shared().Play("win");
}

void PullThePinGameManager::LoseGame(float delay) {
  if (HasResult()) return;
  if (PinDragger* d = pinDragger.Get()) d->SetIsLock(true);
  eng::Audio::Shared().Play("fail");
  Lose(delay);
}

}  // namespace mischief::pullthepin
