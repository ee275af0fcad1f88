/*
 * Runs the stage from its first phase to the win. After a short wait the first phase gets its
 * Init, Update executes the current phase, and each phase reports its end through EndPhase, which
 * CheckPhase answers by starting the next one or the prank. The prank's timeline then calls back
 * by name into the entries defined in Awake, the last of which wins the stage.
 */
#include "game/minigames/clownmakeup/ClownMakeUpGameManager.h"

#include "engine/audio/Audio.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"
#include "game/minigames/clownmakeup/ClownPaintGamePhase.h"

namespace mischief::clownmakeup {

namespace {
// The nose sits this far out from the head's surface, at the middle of the face.
constexpr float NOSE_OUT = 0.01f;
// Shared by the nose hint and the landing point, so both move together.
const eng::Vec2 NOSE_UV{0.5f, 0.45f};
}  // namespace

// Null when there is no current manager or it belongs to another game; callers must check.
ClownMakeUpGameManager* ClownMakeUpGameManager::GetInstance() {
  return dynamic_cast<ClownMakeUpGameManager*>(BaseGameManager::Instance());
}

void ClownMakeUpGameManager::Awake() {
  BaseGameManager::Awake();
  DefineEntry("WinGame", [this] { WinGame(winDelay); });
  DefineEntry("CloseEye", [this] { CloseEye(); });
  DefineEntry("OpenEye", [this] { OpenEye(); });
  StartGame();
  curPhaseId = 0;
  currentGamePhase = listGamePhase.empty() ? eng::Ref<AbstractGamePhase>() : listGamePhase[0];
  // EndPhase is reached through the class, not one phase, so CheckPhase has to compare the sender
  // with the current phase.
  AbstractGamePhase::EndPhase()
      .Subscribe([this](AbstractGamePhase* phase) { CheckPhase(phase); })
      .AddTo(*this);
  TurnTutorial(false);
  if (dragger) dragger->OnTouch.Subscribe([this](bool) { TurnTutorial(false); }).AddTo(*this);
}

eng::Coroutine ClownMakeUpGameManager::DelayStartGame() {
  // Waiting a frame first means currentGamePhase is read after Awake has set it.
  co_await eng::NextFrame{};
  if (AbstractGamePhase* p = currentGamePhase.Get()) p->Init(*this);
  if (victimFace) victimFace->UpdateCollider();
  co_await eng::Wait(TUTORIAL_DELAY);
  TurnTutorial(true);
  if (gameState() == GameState::Prepare) SetGameState(GameState::Playing);
}

void ClownMakeUpGameManager::Update() {
  if (!IsPlaying()) return;
  if (AbstractGamePhase* p = currentGamePhase.Get()) p->Execute();
}

void ClownMakeUpGameManager::CheckPhase(AbstractGamePhase* phase) {
  // A phase that is no longer current is ignored, so a repeated end can't skip a phase.
  if (!phase || phase != currentGamePhase.Get()) return;
  // With two phases, index 0 moves on to 1; at index 1 the sum is 2, the test fails and the prank
  // begins.
  if (static_cast<size_t>(curPhaseId) + 1 < listGamePhase.size()) {
    ++curPhaseId;
    currentGamePhase = listGamePhase[static_cast<size_t>(curPhaseId)];
    if (AbstractGamePhase* next = currentGamePhase.Get()) next->Init(*this);
    TurnTutorial(true);
    return;
  }
  currentGamePhase = eng::Ref<AbstractGamePhase>();
  TurnTutorial(false);
  SetPhase("Prank");
  StartCoroutine(PlayPrank());
}

eng::Coroutine ClownMakeUpGameManager::PlayPrank() {
  // Unscaled time, so a changed time scale doesn't stretch this pause.
  co_await eng::WaitUnscaled(PRANK_DELAY);
  eng::RenderSettings::shadowDistance = PRANK_SHADOW_DISTANCE;
  prankStarted_ = true;
  if (prankTimeline) prankTimeline->Play();
}

void ClownMakeUpGameManager::SetPaintTool(CMUPaintTool& tool) {
  if (!dragger) return;
  dragger->gameObject().SetActive(true);
  dragger->SetTarget(&tool);
}

void ClownMakeUpGameManager::DeactiveDragger() {
  if (!dragger) return;
  // The drag flag is cleared as well, so no stroke is still marked as running when the dragger is
  // next switched on.
  dragger->isMouseDragging = false;
  dragger->gameObject().SetActive(false);
}

void ClownMakeUpGameManager::TurnTutorial(bool shown) {
  if (tutorial) tutorial->SetActive(shown);
  FingerHint* hint = tutorialHint.Get();
  if (!hint) return;
  const HeadPaintLayer* layer = victimFace ? victimFace->paint.Get() : nullptr;
  if (!shown || !layer) {
    hint->Hide();
    return;
  }
  if (dynamic_cast<ClownPaintGamePhase*>(currentGamePhase.Get()))
    hint->Slide(layer->PointAt(hintFrom), layer->PointAt(hintTo));
  else
    hint->PlaceAt(layer->PointAt(NOSE_UV));
}

void ClownMakeUpGameManager::CloseEye() {
  if (victimFace) victimFace->CloseEye();
}

void ClownMakeUpGameManager::OpenEye() {
  if (victimFace) victimFace->OpenEye();
}

// The sound plays only while there is no result yet. With the default winDelay of 0.5 this calls
// Win(1.5, 0.5).
void ClownMakeUpGameManager::WinGame(float delay) {
  if (!HasResult()) eng::Audio::Shared().Play("win");
  Win(delay + CLEAR_REPORT_DELAY, delay);
}

// World position 0.4 ahead of the camera and 0.2 below its axis, where the nose's flight begins.
eng::Vec3 ClownMakeUpGameManager::NoseStart() const {
  if (!cam) return transform().position();
  const eng::Transform& c = cam->transform();
  return c.position() + 0.4f * (c.rotation() * eng::VEC3_FORWARD) -
         0.2f * (c.rotation() * eng::VEC3_UP);
}

// The landing point is found in world space, then converted to the head bone's space, so it stays
// right however the head is turned. Without a face, paint layer or bone it is the bone's origin.
eng::Vec3 ClownMakeUpGameManager::NoseOnHead() const {
  const ClownFace* face = victimFace.Get();
  if (!face || !face->paint || !face->headBone) return eng::Vec3(0.0f);
  const HeadPaintLayer& layer = *face->paint;
  const eng::Vec3 at = layer.PointAt(NOSE_UV) + NOSE_OUT * layer.NormalAt(NOSE_UV);
  return face->headBone->InverseTransformPoint(at);
}

}  // namespace mischief::clownmakeup
