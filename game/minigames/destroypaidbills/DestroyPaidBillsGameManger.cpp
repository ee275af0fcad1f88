#include "game/minigames/destroypaidbills/DestroyPaidBillsGameManger.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "game/minigames/destroypaidbills/BillLooks.h"

namespace mischief::destroypaidbills {

DestroyPaidBillsGameManger* DestroyPaidBillsGameManger::GetInstance() {
  return dynamic_cast<DestroyPaidBillsGameManger*>(BaseGameManager::Instance());
}

void DestroyPaidBillsGameManger::Init(const BillsLayout& layout) {
  if (built_ || !stacksRoot) return;
  built_ = true;
  float x = 0.0f;
  for (size_t i = 0; i < layout.stacks.size(); ++i) {
    const StackDef& d = layout.stacks[i];
    if (i > 0) x += BILL_LENGTH + d.gapBefore;
    eng::GameObject& go =
        eng::GameObject::Create("PaperContainer" + std::to_string(i), stacksRoot.Get());
    go.transform().SetLocalPosition(eng::Vec3(x, 0.0f, 0.0f));
    auto& stack = go.AddComponent<OnePapersContainer>();
    stack.paperQuantity = d.paperQuantity;
    stack.distanceEachPaper = d.distanceEachPaper;
    stack.distanceBetweenCutterAndTopPaper = d.distanceBetweenCutterAndTopPaper;
    stack.paperPrefabs = d.looks;
    paperContainers.emplace_back(&stack);
  }
}

void DestroyPaidBillsGameManger::Start() {
  SetGameState(GameState::Prepare);
  // Without stacks there is nothing to shred: the stage cannot be built, and says which field.
  if (paperContainers.empty()) {
    eng::LogLine("DestroyPaidBills: the stage has no paperContainers; nothing to shred");
    return;
  }
  for (const auto& c : paperContainers)
    if (c && c->paperPrefabs.empty() && c->paperQuantity > 0) {
      eng::LogLine("DestroyPaidBills: a stack has no paperPrefabs; its bills are left out");
    }
  currentContainer = 0;
  ClearAllPieceOfPaper();
  InitPaper([this] { InitCutter(0, 0.0f); });
}

void DestroyPaidBillsGameManger::Update() {
  // The hint goes at the first touch of the play field.
  if (_tutorialCanvas && _tutorialCanvas->activeSelf() &&
      world().System<eng::Input>().GetMouseButton(0) && IsPlaying())
    _tutorialCanvas->SetActive(false);
}

void DestroyPaidBillsGameManger::InitPaper(const std::function<void()>& callback) {
  posOfCutter.clear();
  for (auto& c : paperContainers) {
    if (!c) continue;
    c->InitPaper();
    posOfCutter.push_back(c->GetPosOfCutter());
  }
  if (callback) callback();
}

void DestroyPaidBillsGameManger::InitCutter(int index, float timeTransition) {
  Cutter* blade = cutter.Get();
  OnePapersContainer* stack = paperContainers[static_cast<size_t>(index)].Get();
  if (!blade || !stack) return;
  blade->stack = eng::Ref<OnePapersContainer>(stack);
  eng::Ref<DestroyPaidBillsGameManger> self(this);
  blade->InitCutter(posOfCutter[static_cast<size_t>(index)], stack->transform().position(),
                    timeTransition, [self] {
                      if (self) self->OnFinishOneContainer();
                    });
}

void DestroyPaidBillsGameManger::OnFinishOneContainer() {
  StartCoroutine(FinishOneContainer());
}

// The next stack after a short pause, or the win after the last. No retry is offered after the
// win: the loop's clear screen is up then, and a reload would lose the level and its coins.
eng::Coroutine DestroyPaidBillsGameManger::FinishOneContainer() {
  if (mainCamera) mainCamera->isLock_axisX = false;
  co_await eng::Wait(NEXT_STACK_PAUSE);
  ++currentContainer;
  if (currentContainer >= static_cast<int>(paperContainers.size())) {
    eng::Audio::Shared().Play("win");
    Win(CLEAR_DELAY);
    co_return;
  }
  eng::Audio::Shared().Play("whoosh");
  InitCutter(currentContainer, NEXT_STACK_SECONDS);
}

}  // namespace mischief::destroypaidbills
