/*
 * Decides how an escape-room stage ends. Awake wires the events: a hunter's catch leads to Catch,
 * the exit's to GoalReached, and a lost animal or an emptied line to Failure. These routes can
 * overlap, so finished_ is their shared latch: whichever of GoalReached and Failure sets it first
 * locks the player, stops the line and reports the result, and later calls return early.
 * CageAllHunters runs apart from this and has its own once-only flag, rewarded_.
 */
#include "game/minigames/exitfromroom/ExitFromRoomGameManager.h"

#include "engine/audio/Audio.h"
#include "game/automation/EventLog.h"

namespace mischief::exitfromroom {

// The cast gives null while the current manager belongs to another game, so callers must test the
// result.
ExitFromRoomGameManager* ExitFromRoomGameManager::GetInstance() {
  return dynamic_cast<ExitFromRoomGameManager*>(BaseGameManager::Instance());
}

void ExitFromRoomGameManager::Awake() {
  BaseGameManager::Awake();
  SetUpRewardButton();
  if (PlayerController* p = _player.Get()) {
    p->_OnMove
        .Subscribe([this] {
          if (_tutorialCanvas) _tutorialCanvas->SetActive(false);
          if (rewardButton) rewardButton->gameObject().SetActive(false);
        })
        .AddTo(*this);
  }
  for (auto& h : _hunters) {
    if (!h) continue;
    eng::Ref<Hunter> hunter = h;
    // Only an animal in the line can be caught, and none once the stage is decided.
    h->canCatch = [this](const Animal& a) { return !finished_ && a.place == AnimalPlace::InLine; };
    h->OnCatchAnimal
        .Subscribe([this, hunter](Animal* a) {
          if (hunter && a) Catch(*hunter, *a);
        })
        .AddTo(*this);
  }
  if (_goal) _goal->OnGoal.Subscribe([this](eng::Collider* c) { GoalReached(c); }).AddTo(*this);
  if (PlayerController* p = _player.Get()) {
    p->OnEmptyAnimal.Subscribe([this] { Failure(); }).AddTo(*this);
    p->OnRemoveAnimal.Subscribe([this](eng::Transform*) { LoseAnimal(); }).AddTo(*this);
  }
  LogEvent("exit_room", {{"room", roomName}});
}

// The room is live from its first frame: the line follows the finger at once.
void ExitFromRoomGameManager::Start() {
  SetGameState(GameState::Playing);
}

// One request per tap, on the release; none while one is on screen, after the help was granted
// or once the stage is decided (RewardButton).
void ExitFromRoomGameManager::SetUpRewardButton() {
  ButtonElement* b = rewardButton.Get();
  if (!b) return;
  b->gameObject().SetActive(true);
  reward_ =
      &RewardButton::Attach(*b, RewardButton::Mode::Help, *this, [this] { CageAllHunters(); });
  reward_->canAsk = [this] { return !finished_; };
}

void ExitFromRoomGameManager::CageAllHunters() {
  // A second grant stops here, so the cages, sound and log entry come once per stage.
  if (rewarded_) return;
  rewarded_ = true;
  for (auto& h : _hunters)
    if (h) h->Cage();
  if (ButtonElement* b = rewardButton.Get()) {
    if (b->checkImage) b->checkImage->gameObject().SetActive(true);
    b->gameObject().SetActive(false);
  }
  for (auto& h : _hunters)
    if (h && h->SightObject) h->SightObject->SetActive(false);
  eng::Audio::Shared().Play("cage");
  LogEvent("exit_room_caged", {{"hunters", _hunters.size()}});
}

void ExitFromRoomGameManager::Catch(Hunter& h, Animal& a) {
  if (finished_) return;
  PlayerController* p = _player.Get();
  if (p) p->RemoveAnimal(a);  // may already decide the stage (an empty line)
  a.MakeKinematic();
  // Seen from above, a hunter would hide an animal caught at its feet: keep it in view.
  eng::Vec3 away = a.transform().position() - h.transform().position();
  away.y = 0.0f;
  const float gap = glm::length(away);
  // Height is ignored in the gap. An animal 0.2 away is pushed out to 0.55 in the same direction,
  // keeping its own height; one exactly on the hunter has no direction to normalise, so the
  // hunter's forward is used.
  if (gap < CAUGHT_CLEARANCE)
    a.transform().SetPosition(h.transform().position() * eng::Vec3(1, 0, 1) +
                              eng::Vec3(0, a.transform().position().y, 0) +
                              (gap > 1e-4f ? away / gap : h.transform().forward()) *
                                  CAUGHT_CLEARANCE);
  a.Sad(h.transform());
  eng::Audio::Shared().Play("alarm");
  if (p) p->IsLocking = true;
  const eng::Vec3 at = a.transform().position(), by = h.transform().position();
  LogEvent("exit_room_caught",
           {{"animal", AnimalTypeName(a.Type())}, {"at", {at.x, at.z}}, {"hunter", {by.x, by.z}}});
  // If removing the animal emptied the line, Failure has already run and this call ends at its
  // finished_ test; otherwise this is what loses the stage.
  LoseAnimal();
}

void ExitFromRoomGameManager::LoseAnimal() {
  if (PlayerController* p = _player.Get()) p->IsLocking = true;
  Failure();
}

void ExitFromRoomGameManager::GoalReached(eng::Collider* c) {
  if (finished_) return;
  // Set before the line is stopped, so an event raised from there finds the stage decided and
  // cannot turn the win into a loss.
  finished_ = cleared_ = true;
  PlayerController* p = _player.Get();
  if (p) {
    p->SetLockState(true);
    p->IsLocking = true;
    p->StopLine();
  }
  if (c)
    if (Animal* a = c->gameObject().GetComponent<Animal>()) {
      a->MakeKinematic();
      a->Happy();
    }
  OnGoal.OnNext();
  eng::Audio::Shared().Play("giggle");
  Win(RESULT_DELAY);
}

void ExitFromRoomGameManager::Failure() {
  if (finished_) return;
  finished_ = true;
  if (PlayerController* p = _player.Get()) {
    p->IsLocking = true;
    p->StopLine();
  }
  OnFailure.OnNext();
  Lose(RESULT_DELAY);
}

}  // namespace mischief::exitfromroom
