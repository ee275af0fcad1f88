/*
 * Runs a round from the menu to its result. SetLevel stores and lays out the level, then Init
 * prepares the ground and opens the menu, whose choice reaches GameStart. That starts the emitters
 * and the opening camera moves, after which Update follows the drops and tests for the end. The
 * checkpoints report through a callback that raises a counter and, at the last report, the flag
 * that starts Update's win timer.
 */
#include "game/minigames/makecoffee/MakeCoffeeGameManger.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "game/minigames/makecoffee/MakeCoffeeLevel.h"
#include "game/toolkit/MetaballParticleClass.h"

namespace mischief::makecoffee {

// Null when there is no manager or the current one belongs to another game.
MakeCoffeeGameManger* MakeCoffeeGameManger::GetInstance() {
  return dynamic_cast<MakeCoffeeGameManger*>(BaseGameManager::Instance());
}

void MakeCoffeeGameManger::Awake() {
  BaseGameManager::Awake();
  if (cutter)
    // Only while the liquid runs: not on the menu's tap, not after the end (a press that begins
    // on the UI is never a cut either).
    cutter->canCut = [this] { return IsPlaying(); };
}

void MakeCoffeeGameManger::SetLevel(const MakeCoffeeLayout& layout) {
  // The copy is kept because the tutorial and the bot read the emitters' paths from it during
  // play.
  level = layout;
  LayOutLevel(*this, layout);
}

void MakeCoffeeGameManger::Init(const MakeCoffeeDataSet&) {
  for (const auto& l : liquidDatas)
    if (l) l->gameObject().SetActive(false);
  if (DefaultSelectMenuGameUI* menu = gameUI.Get()) {
    std::vector<SelectableElement*> items;
    for (const auto& l : liquidDatas)
      if (l) items.push_back(l.Get());
    menu->SetButton(items, false);
    menu->OnItemSelected
        .Subscribe([this](const eng::Ref<SelectableElement>& item) {
          if (SelectableElement* s = item.Get()) GameStart(*s);
        })
        .AddTo(*this);
    menu->Show();
  }
  if (_tutorialCanvas) _tutorialCanvas->SetActive(false);
  InitGamePlay();
  SetPhase("Choose");
}

void MakeCoffeeGameManger::InitGamePlay() {
  if (!destructible) return;
  // The ground has to exist before the starting holes can be cut into it.
  destructible->Build();
  for (const LayoutHole& h : awakeCircleClippers) destructible->Carve(h.center, h.radius);
}

eng::Coroutine MakeCoffeeGameManger::DelayStartGame() {
  co_await eng::Wait(2.0f);
}

void MakeCoffeeGameManger::GameStart(SelectableElement& element) {
  auto* liquid = dynamic_cast<MakeCoffeeLiquidType*>(&element);
  // A second choice must not get through: the count and size below are scaled in place, so they
  // would shrink again.
  if (!liquid || chosen_ || HasResult()) return;
  chosen_ = true;
  // Playing is set at once, which opens the cutter and the checks in Update; the delayed
  // StartGamePlay sets it again unless a result has come first.
  SetGameState(GameState::Playing);
  SetPhase("Pour");
  if (gameUI) gameUI->Hide();
  for (const auto& ref : liquidGenerators) {
    FluidSpawner* e = ref.Get();
    if (!e) continue;
    // Water emitters keep their own colour here, but turn white below when the liquid brings its
    // own prefab.
    if (!e->isWater) e->FillColor = liquid->liquidColor;
    if (liquid->customPrefab) {
      if (e->isWater) e->FillColor = eng::Color(1.0f);
      if (e->WaterDropsObjects.empty())
        e->WaterDropsObjects.push_back(liquid->customPrefab);
      else
        e->WaterDropsObjects[0] = liquid->customPrefab;
      // Custom drops come at a third of the count and half the size. These settings are made
      // before CreateLiquid starts the pour.
      e->DefaultCount /= 3;
      e->size *= 0.5f;
    }
    e->holder = mainCoffeeWaterContainer;
    e->CreateLiquid();
  }
  if (theLiquid) {
    theLiquid->SetColor(liquid->liquidColor);
    theLiquid->SetTopColor(liquid->liquidColor);
  }
  StartCoroutine(CameraOpening());
  for (const auto& c : listCheckCameraPosWhilePlaying)
    if (c) c->Init([this](float pos) { MoveCameraWhilePlaying(pos); });
  isCameraAtBottom = false;
  countCheckCamera = 0;
  countTimeForWin = 0.0f;
  Invoke(START_PLAY_DELAY, [this] {
    StartGamePlay();
    eng::Audio::Shared().Play("squish");  // the taps open
  });
  eng::Audio::Shared().Play("pop");
}

void MakeCoffeeGameManger::StartGamePlay() {
  if (!HasResult()) SetGameState(GameState::Playing);
}

// Eases out: halfway through the time, k = 0.5 gives e = 0.75, so three quarters of the way is
// done. Each position is worked out from the starting point, so nudges from Update during the move
// do not add up. A time of zero leaves the camera where it is.
eng::Coroutine MakeCoffeeGameManger::MoveCamera(eng::Vec3 to, float seconds) {
  if (!mainCamera) co_return;
  eng::Transform& t = mainCamera->transform();
  const eng::Vec3 from = t.position();
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    co_await eng::NextFrame{};
    // The camera may have gone while the coroutine slept, and `t` refers into it.
    if (!mainCamera) co_return;
    elapsed += world().clock.DeltaTime();
    const float k = std::clamp(elapsed / seconds, 0.0f, 1.0f);
    const float e = 1.0f - (1.0f - k) * (1.0f - k);
    t.SetPosition(from + (to - from) * e);
  }
}

eng::Coroutine MakeCoffeeGameManger::CameraOpening() {
  co_await eng::NextFrame{};
  // Without two camera positions the opening ends here, and neither StartGame nor the tutorial
  // follows.
  if (posOfCamera.size() < 2) co_return;
  co_await MoveCamera(posOfCamera[0], CAMERA_FIRST_MOVE);
  co_await eng::Wait(CAMERA_HOLD);
  if (HasResult()) co_return;
  co_await MoveCamera(posOfCamera[1], CAMERA_SECOND_MOVE);
  // By the end of this wait about 5.6 s have passed since the choice: 0.1 + 2 + 2 + 1.5.
  co_await eng::Wait(TUTORIAL_AFTER);
  if (HasResult()) co_return;
  StartGame();
  // The hint is for a player who has not cut yet; it slides along the first segment of the first
  // emitter's path.
  if (_tutorialCanvas && destructible && destructible->CutCount() == 0) {
    _tutorialCanvas->SetActive(true);
    if (tutorialHint && !level.emitters.empty() && level.emitters[0].path.size() >= 2) {
      const auto& p = level.emitters[0].path;
      tutorialHint->Slide(eng::Vec3(p[0], 0.0f), eng::Vec3(p[1], 0.0f));
    }
  }
}

// Counts reports and ignores the position: with three checkpoints, the third call sets the flag.
// With none, nothing calls it and only the cup can win the round.
void MakeCoffeeGameManger::MoveCameraWhilePlaying(float) {
  ++countCheckCamera;
  if (countCheckCamera >= static_cast<int>(listCheckCameraPosWhilePlaying.size()))
    isCameraAtBottom = true;
}

int MakeCoffeeGameManger::LiveDrops() const {
  int n = 0;
  if (const eng::Transform* h = mainCoffeeWaterContainer.Get())
    for (size_t i = 0; i < h->childCount(); ++i) {
      const eng::GameObject& go = h->GetChild(i)->gameObject();
      const auto* d = go.GetComponent<MetaballParticleClass>();
      // Adds one for a drop that is switched on and whose particle is still active; other children
      // of the container add nothing.
      n += go.activeSelf() && d && d->Active();
    }
  return n;
}

void MakeCoffeeGameManger::Update() {
  if (gameState() == GameState::Win || HasResult()) return;
  ++frame_;
  if (_tutorialCanvas && _tutorialCanvas->activeSelf() && cutter && cutter->Cutting())
    _tutorialCanvas->SetActive(false);
  if (!IsPlaying()) return;
  const float dt = world().clock.DeltaTime();
  // The camera follows the liquid down; only live drops pull it.
  if (frame_ % 2 == 0 && mainCamera && mainCoffeeWaterContainer) {
    eng::Transform& cam = mainCamera->transform();
    const eng::Transform& h = *mainCoffeeWaterContainer;
    // Each lower drop pulls in turn from where the previous one left the camera. With the camera
    // at 5, a drop at 3 moves it to 4.96; fifty drops at one height close about 64% of the gap in
    // a pass. The clamp stops a drop far below, say at -6, from pulling the view past -4.3.
    for (size_t i = 0; i < h.childCount(); ++i) {
      const eng::GameObject& go = h.GetChild(i)->gameObject();
      if (!go.activeSelf()) continue;
      eng::Vec3 p = cam.position();
      const float y = go.transform().position().y;
      if (y >= p.y) continue;
      p.y += (std::clamp(y, FOLLOW_LOW, FOLLOW_HIGH) - p.y) * FOLLOW_SHARE;
      cam.SetPosition(p);
    }
  }
  // Both wins are tested before the loss, so a last drop that fills the cup still wins even if the
  // pour is spent in the same frame.
  if (isCameraAtBottom) {
    countTimeForWin += dt;
    if (countTimeForWin > WIN_AFTER_CHECKPOINTS) {
      WinGame();
      return;
    }
  }
  if (theLiquid && theLiquid->progress < CUP_WIN_PROGRESS) {
    WinGame();
    return;
  }
  // A spent pour: every emitter done and every drop gone, short of both goals.
  bool spent = !liquidGenerators.empty();
  // An empty emitter list or a missing emitter keeps this false, so such a pour does not count as
  // spent.
  for (const auto& e : liquidGenerators) spent = spent && e && e->alreadySpawned;
  if (LiveDrops() > 0) pourSeen_ = true;
  // Once the last checkpoint is passed the win timer is running, and drops running out no longer
  // lose the round.
  if (spent && LiveDrops() == 0 && !isCameraAtBottom) {
    SetPhase("Spent");
    eng::Audio::Shared().Play("fail");
    Lose(CLEAR_DELAY);
  }
}

void MakeCoffeeGameManger::WinGame() {
  if (HasResult()) return;
  eng::Audio::Shared().Play("win");
  // The closing camera move is optional and needs a third position; the win does not depend on it.
  if (posOfCamera.size() >= 3) StartCoroutine(MoveCamera(posOfCamera[2], FINAL_CAMERA_MOVE));
  Win(CLEAR_DELAY);
}

}  // namespace mischief::makecoffee
