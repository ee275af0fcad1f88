/*
 * Runs the graffiti stage as three phases, with Update handing each frame to the method for the
 * current one. Init resets the stage, and PiecesReady then sums the spraying times or refuses the
 * stage; it has to come second, because Init puts the mode back to start. Touch events only set
 * bTouch and the spraying pose, while UpdateGame decides what a held finger does: feed the current
 * piece, or lose if the owner sees it. The field time is shared by the phases as their clock, so
 * its meaning changes with the mode.
 */
#include "game/minigames/graffiti/CarGraffitiManager.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "game/core/LoopManager.h"
#include "game/core/Stores.h"
#include "game/minigames/graffiti/GraffitiAnimations.h"
#include "game/services/RemoteConfigDataStore.h"
#include "game/services/RewardIntegrator.h"

namespace mischief::graffiti {

CarGraffitiManager* CarGraffitiManager::GetInstance() {
  // The cast gives null while the running game manager is of another kind, so callers have to
  // check the result.
  return dynamic_cast<CarGraffitiManager*>(BaseGameManager::Instance());
}

void CarGraffitiManager::Awake() {
  BaseGameManager::Awake();
  DragHandler* drag = dragHandler.Get();
  if (!drag)
    if (LoopManager* loop = LoopManager::Singleton.Get()) drag = loop->dragHandler.Get();
  // With neither its own handler nor the loop's there is nothing to subscribe to, and bTouch stays
  // false.
  if (!drag) return;
  drag->OnTouchStart()
      .Subscribe([this](eng::Vec3) {
        // A finger already down when the game phase begins does not count; it has to be lifted and
        // pressed again.
        if (mode != State::game) return;
        // The rainbow offer ends with the first spray: the button is hidden here and a release
        // does not bring it back.
        if (rewardButton) rewardButton->gameObject().SetActive(false);
        bTouch = true;
        if (playerAnim) playerAnim->SetBool(PlayerParams::WRITE, true);
        if (playerDrawIK) playerDrawIK->UseIK();
      })
      .AddTo(*this);
  drag->OnTouchEnd()
      .Subscribe([this](eng::Vec3) {
        // A release after the stage is decided is ignored, which is why UpdateGame itself drops
        // the arm and the spraying pose when it ends the stage.
        if (mode != State::game) return;
        bTouch = false;
        if (playerAnim) playerAnim->SetBool(PlayerParams::WRITE, false);
        if (playerDrawIK) playerDrawIK->NonUseIK();
      })
      .AddTo(*this);
}

void CarGraffitiManager::Init(const GraffitiDataSet& data) {
  // An index outside the list switches every owner off and leaves target as it was.
  for (size_t i = 0; i < targets.size(); ++i)
    if (targets[i]) targets[i]->gameObject().SetActive(static_cast<int>(i) == data.TargetIndex);
  if (data.TargetIndex >= 0 && static_cast<size_t>(data.TargetIndex) < targets.size())
    target = targets[static_cast<size_t>(data.TargetIndex)];
  SetUpRewardButton();
  bTutorialOn = true;
  if (tutorialCanvas) tutorialCanvas->SetActive(false);
  touchOK = true;
  mode = State::start;
  time = 0.0f;
  countGraffiti = 0;
  bTouch = false;
  if (playerTrans) {
    playerTrans->SetPosition(playerStartPos);
    playerTrans->LookAt(playerGamePos);
  }
  if (playerAnim) playerAnim->SetBool("Walking", true);
  graffitiProgress = 0.0f;
}

void CarGraffitiManager::PiecesReady() {
  graffitiFinishTime = 0.0f;
  for (const auto& g : graffiti)
    if (g) graffitiFinishTime += g->GetFinishTime();
  // A stage that could never be finished is refused as it is built, naming what is wrong, and
  // reports a loss so the failure panel offers the way on.
  std::string problem;
  // Each check overwrites the message of the one before, so with several problems the log names
  // the last one found.
  if (graffiti.empty()) problem = "graffiti: no pieces to spray";
  if (lockBackTime.empty()) problem = "lockBackTime: no calm times";
  // Written as a negated comparison so that a NaN is refused along with zero and negative values.
  for (const auto& g : graffiti)
    if (g && !(g->drawInterval > 0.0f)) problem = "drawInterval: must be greater than 0";
  for (const auto& g : graffiti)
    if (g && !(g->drawFinishTime > 0.0f)) problem = "drawFinishTime: must be greater than 0";
  if (problem.empty()) return;
  eng::LogLine("Graffiti: the stage cannot be played: " + problem);
  graffiti.clear();
  mode = State::end;
  Lose(RESULT_SCREEN_AFTER);
}

// One request per tap, on the release; none once the stage is decided or a request is out.
void CarGraffitiManager::SetUpRewardButton() {
  ButtonElement* b = rewardButton.Get();
  if (!b) return;
  b->gameObject().SetActive(true);
  const bool paid =
      !RemoteConfigDataStore::Instance() || RemoteConfigDataStore::Instance()->MinigameReward.Value;
  // A free button counts as already tapped, so its release goes straight to the rainbow. Without a
  // remote config the reward is treated as paid.
  b->_adTapped = !paid;
  if (b->adMark) b->adMark->SetActive(paid);
  b->OnTouch
      .Subscribe([this](bool pressed) {
        if (pressed || mode != State::game || rewardPending_) return;
        if (rewardButton && rewardButton->_adTapped) {
          CreateRainBow();
          return;
        }
        RewardIntegrator* ads = RewardIntegrator::Instance();
        if (!ads) return;
        rewardPending_ = true;
        ads->ShowReward(
            [this] {
              rewardPending_ = false;
              CreateRainBow();
            },
            *this);
      })
      .AddTo(*this);
}

void CarGraffitiManager::CreateRainBow() {
  for (auto& g : graffiti)
    if (g) g->SetRainbow(rainbowGrafitiMaterial);
  if (marker) marker->SetRainBow(rainbowMarkerMaterial);
  if (ButtonElement* b = rewardButton.Get()) {
    if (b->checkImage) b->checkImage->gameObject().SetActive(true);
    b->gameObject().SetActive(false);
  }
}

float CarGraffitiManager::CalmTime() const {
  if (lockBackTime.empty()) return 0.0f;
  // The calm times repeat in a cycle: with 2 and 3 seconds the looks come after 2, 3, 2, 3 and so
  // on. The empty case is handled above because the remainder by zero is undefined.
  return lockBackTime[static_cast<size_t>(lockBackCount) % lockBackTime.size()];
}

void CarGraffitiManager::Update() {
  // A video closed early never calls back: the request is over once the cover is gone.
  if (rewardPending_) {
    RewardIntegrator* ads = RewardIntegrator::Instance();
    if (!ads || !ads->MaskShown()) rewardPending_ = false;
  }
  const float dt = world().DeltaTime();
  switch (mode) {
    case State::start:
      UpdateStart(dt);
      break;
    case State::game:
      UpdateGame(dt);
      break;
    case State::end:
      UpdateEnd(dt);
      break;
  }
}

void CarGraffitiManager::UpdateStart(float dt) {
  // The player stands for half a second, then walks. With the default positions the way is about
  // 3.1 units, which at 1.8 a second ends near 2.2 seconds, before the game starts at 2.5.
  if (playerTrans && time > 0.5f) {
    const eng::Vec3 to = playerGamePos - playerTrans->position();
    if (glm::length(to) > 0.1f) {
      // The step is capped at the distance left, so a long frame cannot carry the player past the
      // goal.
      playerTrans->SetPosition(playerTrans->position() +
                               glm::normalize(to) * std::min(WALK_SPEED * dt, glm::length(to)));
    } else {
      if (playerAnim) {
        playerAnim->SetBool("Walking", false);
        playerAnim->SetBool(PlayerParams::START, true);
      }
      playerTrans->SetPosition(playerGamePos);
      playerTrans->SetRotation(
          glm::slerp(playerTrans->rotation(), eng::Quat(1, 0, 0, 0), std::min(1.0f, 3.0f * dt)));
    }
  }
  time += dt;
  if (time <= gameStartTime) return;
  time = 0.0f;
  mode = State::game;
  if (mainCamera) mainCamera->GameStart();
  if (bar) bar->gameObject().SetActive(true);
  if (playerAnim) {
    playerAnim->SetBool("Walking", false);
    playerAnim->SetBool(PlayerParams::START, true);
  }
  // Snaps the player into place in case the walk or the turn was not finished in time.
  if (playerTrans) {
    playerTrans->SetPosition(playerGamePos);
    playerTrans->SetRotation(eng::Quat(1, 0, 0, 0));
  }
  if (tutorialCanvas && bTutorialOn) tutorialCanvas->SetActive(true);
  SetGameState(GameState::Playing);
}

void CarGraffitiManager::ShowHint(bool stop) {
  // Acts only on a change. Init leaves touchOK true, so the first calm frame of the game is a
  // change and brings up the push hint.
  if (touchOK == stop) return;
  touchOK = stop;
  if (tutorialStop) tutorialStop->SetActive(stop);
  if (tutorialPush) tutorialPush->SetActive(!stop);
}

void CarGraffitiManager::UpdateGame(float dt) {
  bool seen = false;
  CarGraffitiTarget* owner = target.Get();
  // Once the calm time is over, time keeps growing and the branch stays taken until the look is
  // finished. The owner moves whether or not a finger is down.
  if (owner && time > CalmTime()) {
    seen = owner->Move();
    // Has to follow Move: the owner also rests in the stop state before a look, and the first Move
    // takes it out of that state.
    if (owner->checkFinish()) {
      time = 0.0f;
      ++lockBackCount;
    }
    ShowHint(true);
  } else {
    ShowHint(false);
  }
  time += dt;
  if (!bTouch || countGraffiti >= static_cast<int>(graffiti.size())) return;
  if (seen) {
    // Caught spraying.
    mode = State::end;
    if (playerDrawIK) playerDrawIK->NonUseIK();
    if (playerAnim) playerAnim->SetBool(PlayerParams::WRITE, false);
    if (owner) owner->Locate();
    if (bar) bar->gameObject().SetActive(false);
    // Restarts the clock so that UpdateEnd's half second before the flight counts from the moment
    // of being caught.
    time = 0.0f;
    eng::Audio::Shared().Play("fail");
    Invoke(GAME_OVER_AFTER, [this] { GameOver(); });
    Lose(GAME_OVER_AFTER + RESULT_SCREEN_AFTER);
    return;
  }
  Graffiti& piece = *graffiti[static_cast<size_t>(countGraffiti)];
  if (playerTrans) {
    eng::Vec3 p = playerTrans->position();
    // The player stands 0.55 to the left of the piece. For a piece at x = 0 the goal is -0.55,
    // which from -1.9 takes 0.9 seconds at 1.5 a second.
    const float goal = piece.transform().position().x + playerToGraffitiDiffrence;
    if (std::abs(goal - p.x) > 0.05f) {
      p.x += std::copysign(std::min(playerMoveToGraffiti * dt, std::abs(goal - p.x)), goal - p.x);
      playerTrans->SetPosition(p);
    }
  }
  const float c = piece.DrawGraffiti();
  // Progress is time sprayed over total time. With three pieces of 1.2 seconds, half of the second
  // piece gives (0.6 + 1.2) / 3.6 = 0.5.
  if (bar && graffitiFinishTime > 0.0f)
    bar->SetFillAmount(std::min((c + graffitiProgress) / graffitiFinishTime, 1.0f));
  if (c >= piece.drawFinishTime) {
    // Adds the piece's nominal time and not c, so the overshoot of the last frame does not push
    // the bar ahead.
    graffitiProgress += piece.drawFinishTime;
    ++countGraffiti;
    if (countGraffiti >= static_cast<int>(graffiti.size())) {
      mode = State::end;
      if (bar) bar->SetFillAmount(1.0f);
      if (playerDrawIK) playerDrawIK->NonUseIK();
      if (playerAnim) playerAnim->SetBool(PlayerParams::WRITE, false);
      if (mainCamera) mainCamera->GameClear();
      Invoke(CLEAR_AFTER, [this] { Clear(); });
      Win(CLEAR_AFTER + RESULT_SCREEN_AFTER, CLEAR_AFTER);
      return;
    }
  }
  if (drawIKTrans) {
    // Shakes the hand's target diagonally by up to 0.3 around the spraying point.
    const float d = 0.3f * std::sin(10.0f * time);
    drawIKTrans->SetPosition(piece.GetDrawPosition() + eng::Vec3(d, d, 0.0f));
  }
}

void CarGraffitiManager::UpdateEnd(float dt) {
  if (playerTrans) {
    const eng::Quat goal = eng::Euler(playerClearRot);
    playerTrans->SetRotation(glm::slerp(playerTrans->rotation(), goal, std::min(1.0f, 5.0f * dt)));
    const eng::Vec3 away = playerGameOverPos - playerGamePos;
    // The length check keeps normalize away from a zero vector, which would turn the position into
    // NaN.
    if (time > 0.5f && glm::length(away) > 1e-4f)
      playerTrans->SetPosition(playerTrans->position() + glm::normalize(away) * FLEE_SPEED * dt);
  }
  time += dt;
}

void CarGraffitiManager::Clear() {
  if (playerAnim) playerAnim->SetBool(PlayerParams::DANCE, true);
  if (target) target->Panic();
  // With both positions equal UpdateEnd has no direction to flee in, so from here on the winner
  // stays and dances.
  playerGameOverPos = playerGamePos;
  eng::Audio::Shared().Play("win");
  if (bTutorialOn) {
    if (tutorialCanvas) tutorialCanvas->SetActive(false);
    // Saved on a win only; a lost stage does not mark the tutorial as cleared.
    SaveStore().SetInt(TUTORIAL_KEY, 1);
  }
}

void CarGraffitiManager::GameOver() {
  if (playerAnim) playerAnim->SetBool(PlayerParams::SAD, true);
}

}  // namespace mischief::graffiti
