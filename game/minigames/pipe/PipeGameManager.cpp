/*
 * Runs one round of the pipe prank from opening to result. Init readies the rival, the reward
 * button and the list of sockets, and DelayStartGame later moves the state to Playing. From then
 * on Update polls the sockets each frame, and once they are all taken and no piece is settling it
 * starts the water at the start pipe. The outcome comes back through PipeView::ReachFinal, and
 * EndGame turns it into a win or a loss. WinGame, LoseGame and Transiting do nothing once
 * HasResult is true, so late reports leave the result alone.
 */
#include "game/minigames/pipe/PipeGameManager.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "game/minigames/pipe/PipeTemplate.h"
#include "game/toolkit/CameraFitWidth.h"

namespace mischief::pipe {

PipeGameManager* PipeGameManager::GetInstance() {
  // The cast gives null when there is no current manager or when it belongs to another minigame,
  // so callers have to test the result.
  return dynamic_cast<PipeGameManager*>(BaseGameManager::Instance());
}

void PipeGameManager::Awake() {
  BaseGameManager::Awake();
  // Loose ends swing past one another instead of knocking each other about.
  eng::Physics::IgnoreLayerCollision(PIPE_END_LAYER, PIPE_END_LAYER, true);
  // The tank's liquid stays off until DelayStartGame enables it.
  if (liquidTank) liquidTank->SetEnabled(false);
  if (_tutorialCanvas) _tutorialCanvas->SetActive(false);
}

void PipeGameManager::OnDestroy() {
  // The layer rule is set on the physics engine and not on this stage, so it has to be undone here
  // or it would outlast the stage.
  eng::Physics::IgnoreLayerCollision(PIPE_END_LAYER, PIPE_END_LAYER, false);
  if (StandardDragger* d = dragger.Get()) d->_OnDrag.RemoveListener(dragListener_);
}

// Any grab hides the hint and the reward button.
void PipeGameManager::OnEnable() {
  if (StandardDragger* d = dragger.Get())
    dragListener_ = d->_OnDrag.AddListener(
        [this](Draggable&) {
          if (_tutorialCanvas) _tutorialCanvas->SetActive(false);
          if (rewardButton) rewardButton->gameObject().SetActive(false);
        },
        LifeToken());
}

void PipeGameManager::Init(const PipeDataSet& data) {
  // The entry's rival was range-checked with the catalogue.
  for (size_t i = 0; i < rivalAnims.size(); ++i)
    if (rivalAnims[i])
      rivalAnims[i]->gameObject().SetActive(static_cast<int>(i) == data.TargetIndex);
  // With TargetIndex 1 the loop above leaves just rivalAnims[1] active. An index out of range
  // hides all the rivals and leaves rivalAnim as it was, which WinSequence allows for.
  if (data.TargetIndex >= 0 && static_cast<size_t>(data.TargetIndex) < rivalAnims.size())
    rivalAnim = rivalAnims[static_cast<size_t>(data.TargetIndex)];
  StartGame();
  SetUpRewardButton();
  if (toxicBubble) toxicBubble->gameObject().SetActive(false);
  // Cleared first, so that a second Init would not list the same sockets twice.
  pipeConnectables.clear();
  for (PipeConnectable* c : gameObject().GetComponentsInChildren<PipeConnectable>(true))
    pipeConnectables.emplace_back(c);
  PipeView::ReachFinal().Subscribe([this](bool isWin) { EndGame(isWin); }).AddTo(*this);
}

// The opening takes 0.1 + 1.5 = 1.6 s. Update keeps the dragger locked throughout, because the
// state becomes Playing on the last line.
eng::Coroutine PipeGameManager::DelayStartGame() {
  co_await eng::Wait(TANK_ON_AFTER);
  if (liquidTank) liquidTank->SetEnabled(true);
  co_await eng::Wait(PLAY_AFTER_TANK);
  if (_tutorialCanvas) _tutorialCanvas->SetActive(true);
  // An existing finger is reused; a new one needs both the canvas and the camera.
  if (!finger && _tutorialCanvas && _camera)
    finger = &FingerHint::Create(*_tutorialCanvas, *_camera);
  if (finger && startPipe && startPipe->pipeConnectPoint) {
    const eng::Vec3 end = startPipe->pipeConnectPoint->transform().position();
    finger->PlaceAt(end - HINT_FORWARD * eng::Vec3(0, 0, 1));  // a little toward the camera
  }
  SetGameState(GameState::Playing);
}

// Every tap asks for the video once, on its release, while the player may still drag; the
// granted reward turns the water toxic.
void PipeGameManager::SetUpRewardButton() {
  ButtonElement* b = rewardButton.Get();
  if (!b) return;
  b->gameObject().SetActive(true);
  reward = &RewardButton::Attach(*b, RewardButton::Mode::Help, *this, [this] { ToxicGranted(); });
  // The condition is evaluated when it is called, not here, so it follows the game state and
  // refuses once the water has turned toxic.
  reward->canAsk = [this] { return IsPlaying() && !isUsedToxic; };
}

void PipeGameManager::ToxicGranted() {
  CreateToxicWater();
  if (ButtonElement* b = rewardButton.Get()) {
    if (b->checkImage) b->checkImage->gameObject().SetActive(true);
    b->gameObject().SetActive(false);
  }
}

bool PipeGameManager::AllSocketsTaken() const {
  // An empty reference is passed over and so counts as taken; otherwise a destroyed socket would
  // hold the water back for good.
  for (const auto& c : pipeConnectables)
    if (c && !c->IsConnected()) return false;
  return true;
}

void PipeGameManager::Update() {
  StandardDragger* d = dragger.Get();
  if (!IsPlaying()) {
    if (d) d->SetIsLock(true);
    return;
  }
  // Unlocked for play, but a piece that is still snapping keeps the dragger's own lock: a grab
  // meanwhile would lose the piece it settles.
  if (d && !d->IsSettling()) d->SetIsLock(false);
  // The last end must finish its snap before the water starts, even though its socket may already
  // count as taken.
  if (d && d->IsSettling()) return;
  if (!AllSocketsTaken()) return;
  // This point is reached again on each frame that the state is still Playing with all sockets
  // taken; leaving Playing is what ends the repetition.
  if (liquidTank) liquidTank->Shake(TANK_SHAKE);
  if (PipeView* start = startPipe.Get()) start->FillWater();
}

void PipeGameManager::Transiting(bool transiting) {
  // Without this check a late Transiting(false) would put a finished game back into Playing.
  if (HasResult()) return;
  SetGameState(transiting ? GameState::Transition : GameState::Playing);
}

void PipeGameManager::EndGame(bool isWin) {
  if (isWin)
    WinGame(WIN_DELAY);
  else
    LoseGame(LOSE_DELAY);
}

void PipeGameManager::WinGame(float delay) {
  if (HasResult()) return;
  // For WIN_DELAY the arguments are 2.0 and 1.0. The second equals the wait in WinSequence, so
  // change the two together.
  Win(delay + CLEAR_AFTER_CAMERA, delay);
  StartCoroutine(WinSequence(delay));
}

// The animations and the sound start at once; the camera move waits for the delay.
eng::Coroutine PipeGameManager::WinSequence(float delay) {
  if (playerAnim) playerAnim->SetTrigger(WIN_TRIGGER);
  if (rivalAnim) rivalAnim->SetTrigger(ANGRY_TRIGGER);
  eng::Audio::Shared().Play("win");
  co_await eng::Wait(delay);
  // Tested after the wait, since the camera or the rival may have gone in the meantime.
  if (cam && rivalAnim) {
    // The zoom is the camera's own from here: the width fit would undo it every frame.
    if (auto* fit = cam->gameObject().GetComponent<CameraFitWidth>()) fit->SetEnabled(false);
    cam->LookAtSlow(rivalAnim->transform().position() + eng::Vec3(0, 1, 0), CAMERA_OFFSET,
                    CAMERA_SECONDS);
    cam->ChangeSize(CAMERA_SIZE, CAMERA_SECONDS);
  }
}

void PipeGameManager::LoseGame(float delay) {
  if (HasResult()) return;
  eng::Audio::Shared().Play("fail");
  Lose(delay);
}

void PipeGameManager::CreateToxicWater() {
  pipes.clear();
  for (PipeView* p : gameObject().GetComponentsInChildren<PipeView>(true)) pipes.emplace_back(p);
  if (toxicBubble) {
    toxicBubble->gameObject().SetActive(true);
    toxicBubble->Play();
  }
  for (const auto& p : pipes)
    if (p) p->SetLiquidColor(toxicColor);
  // The tank and any other Liquid hold their own colour, so recolouring the pipes alone would
  // leave them brown.
  for (Liquid* l : gameObject().GetComponentsInChildren<Liquid>(true)) {
    l->SetColor(toxicColor);
    // Moved back along the liquid's own forward axis: an upright tank at z = 0.1 gets its effect
    // at z = -1.9, in front of the glass.
    MergeEffect(l->transform().position() - TOXIC_EFFECT_BACK * l->transform().forward());
  }
  // From here on canAsk refuses another video and CreateDirtyWater picks the toxic spill, so water
  // spilled later matches the pipes.
  isUsedToxic = true;
  eng::Audio::Shared().Play("pop");
}

void PipeGameManager::MergeEffect(const eng::Vec3& position) {
  if (!mergeEffect) return;
  eng::GameObject& fx = mergeEffect.Instantiate(position, eng::Quat(1, 0, 0, 0), &transform());
  if (auto* ps = fx.GetComponent<eng::ParticleSystem>()) ps->Play();
  eng::Audio::Shared().Play("click");
}

void PipeGameManager::CreateDirtyWater(const eng::Vec3& position) {
  const eng::Template& spill = isUsedToxic ? toxicWaterEffectPrefab : dirtyWaterEffectPrefab;
  if (spill) spill.Instantiate(position, eng::Quat(1, 0, 0, 0), &transform());
}

}  // namespace mischief::pipe
