/*
 * Runs the stage from the first menu pick to the win. Init shows the chosen victim and subscribes
 * to the menu and the dragger; after that a pick places a tool, hits feed the counters, and Update
 * turns the counters into the Done button or an idle end. Both ways out meet in GoToEndScene,
 * which starts the prank sequence, and that sequence calls WinGame back by its entry name.
 */
#include "game/minigames/facepaint/FacePaintGameManager.h"

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "game/core/Variants.h"

namespace mischief::facepaint {

// Null when the running game is of another kind.
FacePaintGameManager* FacePaintGameManager::GetInstance() {
  return dynamic_cast<FacePaintGameManager*>(BaseGameManager::Instance());
}

void FacePaintGameManager::Awake() {
  BaseGameManager::Awake();
  DefineEntry("GoToPaint", [this] { GoToPaint(); });
  DefineEntry("WinGame", [this] { WinGame(winDelay); });
}

void FacePaintGameManager::Init(const FacePaintDataSet& data) {
  victimFace = ShowVariant(victimFaces, data.TargetIndex, "FacePaint", "TargetIndex");
  StartGame();
  ShowTutorial(false);
  for (const auto& t : tools)
    if (t) t->gameObject().SetActive(false);
  if (DefaultSelectMenuGameUI* menu = gameUI.Get()) {
    menu->Hide();
    std::vector<SelectableElement*> items;
    for (const auto& t : tools)
      if (t) items.push_back(t.Get());
    menu->SetButton(items, true);
    menu->OnItemSelected
        .Subscribe([this](const eng::Ref<SelectableElement>& item) {
          if (auto* tool = dynamic_cast<PaintTool*>(item.Get())) ChangeItem(*tool);
        })
        .AddTo(*this);
    menu->NextBtnClick
        .Subscribe([this](bool) {
          if (gameUI) gameUI->ShowNextBtn(false);
          GoToEndScene();
        })
        .AddTo(*this);
  }
  if (PaintToolDragger* d = paintToolDragger.Get()) {
    d->OnPaint.Subscribe([this](const eng::Vec3& p) { Paint(p); }).AddTo(*this);
    d->OnTouch
        .Subscribe([this](bool down) {
          // Pressing and lifting both reset the idle time, so it counts from the latest lift.
          isPainting = down;
          releaseTime = 0.0f;
        })
        .AddTo(*this);
  }
}

eng::Coroutine FacePaintGameManager::DelayStartGame() {
  co_await eng::Wait(START_DELAY);
  // The intro's GoToPaint signal also falls at 2 s. If it came first, the state is no longer
  // Prepare and this does nothing; if this came first, GoToPaint still accepts Playing.
  if (gameState() == GameState::Prepare) SetGameState(GameState::Playing);
}

void FacePaintGameManager::GoToPaint() {
  if (gameState() != GameState::Prepare && gameState() != GameState::Playing) return;
  SetGameState(GameState::Playing);
  SetPhase("Paint");
  if (gameUI) gameUI->Show();
  if (victimFace) victimFace->UpdateCollider();
  currentPhaseTime = 0.0f;
}

void FacePaintGameManager::ShowTutorial(bool shown) {
  if (tutorialCanvas) tutorialCanvas->SetActive(shown);
  FingerHint* hint = tutorialHint.Get();
  if (!hint) return;
  if (!shown || !victimFace || !victimFace->paint) {
    hint->Hide();
    return;
  }
  // Across the face, from cheek to cheek.
  const HeadPaintLayer& layer = *victimFace->paint;
  hint->Slide(layer.PointAt({0.43f, 0.5f}), layer.PointAt({0.57f, 0.5f}));
}

void FacePaintGameManager::ChangeItem(PaintTool& tool) {
  if (!isShowTutorial) {
    isShowTutorial = true;
    ShowTutorial(true);
  }
  tool.gameObject().SetActive(true);
  if (cam) {
    const eng::Transform& c = cam->transform();
    const eng::Quat q = c.rotation();
    tool.transform().SetPosition(c.position() + TOOL_DISTANCE * (q * eng::VEC3_FORWARD) +
                                 TOOL_SIDE * (q * eng::VEC3_RIGHT) -
                                 TOOL_DROP * (q * eng::VEC3_UP));
  }
  if (paintToolDragger) paintToolDragger->SetTarget(&tool);
}

void FacePaintGameManager::Paint(const eng::Vec3&) {
  ++paintedCount;
  ShowTutorial(false);
}

void FacePaintGameManager::ShowDoneBtn() {
  // Update calls this on each frame past the limits; the flag keeps the sound to one play.
  if (doneShown_) return;
  doneShown_ = true;
  if (gameUI) gameUI->ShowNextBtn(true);
  eng::Audio::Shared().Play("pop");
}

void FacePaintGameManager::Update() {
  if (!IsPlaying()) return;
  const float dt = world().clock.DeltaTime();
  if (paintedCount > 0) currentPhaseTime += dt;
  // Idle time adds up only once currentPhaseTime has passed 1 s, so a single dab and a lift end
  // the painting about 4 s after the dab, not 3.
  if (currentPhaseTime > PAINT_TIME_BEFORE_DONE && !isPainting) releaseTime += dt;
  if (releaseTime > IDLE_END && paintedCount > 0) {
    if (gameUI) gameUI->ShowNextBtn(false);
    GoToEndScene();
  } else if (currentPhaseTime > PAINT_TIME_BEFORE_DONE && paintedCount > HITS_BEFORE_DONE) {
    ShowDoneBtn();
  }
}

void FacePaintGameManager::GoToEndScene() {
  // Done and the idle end both lead here; the state check lets the first through and stops a
  // second prank.
  if (gameState() == GameState::Transition || HasResult()) return;
  for (const auto& t : tools)
    if (t) t->gameObject().SetActive(false);
  if (gameUI) gameUI->Hide();
  ShowTutorial(false);
  SetGameState(GameState::Transition);
  SetPhase("Prank");
  StartCoroutine(EndSequence());
}

eng::Coroutine FacePaintGameManager::EndSequence() {
  co_await eng::Wait(END_WAIT);
  if (prankTimeline) prankTimeline->Play();
}

void FacePaintGameManager::WinGame(float delay) {
  if (!HasResult()) eng::Audio::Shared().Play("win");
  // The first delay is longer by CLEAR_REPORT_DELAY: a winDelay of 1 passes 2 and 1.
  Win(delay + CLEAR_REPORT_DELAY, delay);
}

}  // namespace mischief::facepaint
