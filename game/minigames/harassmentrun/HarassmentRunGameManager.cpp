/*
 * Runs the ride from item placement to the prank at the road's end. Init picks the victim and the
 * rider, DelayStartGame fills the road and subscribes to touches, and the first touch switches
 * Prepare to Playing. From then on two writers share the runner's position: dragging sets x, and
 * FixedUpdate sets z from progress. Passing the end calls WinGame, which schedules the result and
 * the victim's reaction.
 */
#include "game/minigames/harassmentrun/HarassmentRunGameManager.h"

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "game/core/LoopManager.h"
#include "game/minigames/harassmentrun/HarassmentItems.h"
#include "game/toolkit/SidewaysDrag.h"

namespace mischief::harassmentrun {

HarassmentRunGameManager* HarassmentRunGameManager::GetInstance() {
  // Gives null when the current manager belongs to another kind, so callers must check.
  return dynamic_cast<HarassmentRunGameManager*>(BaseGameManager::Instance());
}

void HarassmentRunGameManager::Awake() {
  BaseGameManager::Awake();
  StartGame();
  if (tutorial) tutorial->SetActive(false);
  if (runner) runner->SetAnim(playerAnim.Get());
}

// Shows one victim and one rider and hides the others. An index outside a list would hide them all
// and leave the earlier victim or animator in place.
void HarassmentRunGameManager::Init(const HarassmentPrankDataSet& data) {
  if (runner) runner->SetShowPlayer(data.isShowPlayer);
  for (size_t i = 0; i < victimList.size(); ++i) {
    const bool chosen = static_cast<int>(i) == data.TargetIndex;
    if (victimList[i].root) victimList[i].root->SetActive(chosen);
    if (chosen) victim = victimList[i];
  }
  for (size_t i = 0; i < playerModels.size(); ++i) {
    const bool chosen = static_cast<int>(i) == data.PlayerIndex;
    if (playerModels[i]) playerModels[i]->SetActive(chosen);
    // The animator list runs parallel to the models, so both must keep the same order.
    if (chosen && i < playerAnimList.size()) playerAnim = playerAnimList[i];
  }
  if (runner) runner->SetAnim(playerAnim.Get());
}

eng::Coroutine HarassmentRunGameManager::DelayStartGame() {
  co_await eng::NextFrame();
  GenerateItems();
  co_await eng::Wait(1.0f);
  SetGameState(GameState::Prepare);
  SetPhase("Ride");
  // The manager's own drag handler wins, with the loop's as fallback. With neither, the coroutine
  // ends with the tutorial showing and listening_ still false.
  DragHandler* drag = dragHandler.Get();
  if (!drag)
    if (LoopManager* loop = LoopManager::Singleton.Get()) drag = loop->dragHandler.Get();
  if (tutorial) tutorial->SetActive(true);
  if (!drag) co_return;
  drag->OnTouchStart()
      .Subscribe([this](eng::Vec3 p) {
        if (tutorial) tutorial->SetActive(false);
        // Steering is relative: the touch point becomes the origin, so the rider does not jump to
        // the finger.
        beforePos = eng::Vec2(p);
        isTouch = true;
        if (gameState() == GameState::Prepare) SetGameState(GameState::Playing);
      })
      .AddTo(*this);
  drag->OnTouchMove()
      .Subscribe([this](eng::Vec3 p) {
        if (!IsPlaying() || !isTouch || !runner) return;
        eng::Vec3 at = runner->transform().position();
        // A drag of STEER_SCREENS reference widths moves the rider one unit.
        at.x = std::clamp(at.x + SidewaysDrag::ReferenceDx(p.x - beforePos.x) /
                                     (STEER_SCREENS * SidewaysDrag::REFERENCE_WIDTH),
                          -widthRange, widthRange);
        runner->transform().SetPosition(at);
        // Updated even when x was clamped, so dragging back from the edge responds at once.
        beforePos = eng::Vec2(p);
      })
      .AddTo(*this);
  drag->OnTouchEnd().Subscribe([this](eng::Vec3) { isTouch = false; }).AddTo(*this);
  listening_ = true;
}

void HarassmentRunGameManager::GenerateItems() {
  const float length = road.Length();
  eng::LogLine("ROAD LENGTH: " + std::to_string(length));
  if (!runner || !itemRoot) return;
  eng::Random& random = eng::Random::Global();
  const float z0 = road.road ? road.road->position().z : 0.0f;
  // Blocks start every 4 units from 5. A road of 20 gives chances at 5, 9, 13 and 17, each kept
  // with probability ITEM_CHANCE.
  for (float x = 1.0f; x < length - 4.0f;) {
    x += 4.0f;
    if (!(random.Value() < ITEM_CHANCE)) continue;
    const int rows = random.Range(1, 4), cols = random.Range(1, 4);
    for (int i = 0; i < rows; ++i)
      for (int j = 0; j < cols; ++j) {
        // Two columns land at -0.75 and 0.75, three add 0 between them. A lone column is set to 0
        // directly, as the formula would divide by zero.
        const float ix = cols < 2 ? 0.0f : (j - (cols - 1) * 0.5f) * 1.5f / (cols - 1);
        HarassmentItem& item = BuildItem(itemRoot.Get(), random.Range(0, ITEM_KIND_COUNT));
        item.transform().SetPosition(eng::Vec3(ix, 0.0f, z0 + x + 0.7f * i));
        runner->roadItems.emplace_back(&item);
      }
  }
}

void HarassmentRunGameManager::FixedUpdate() {
  if (!IsPlaying() || !runner) return;
  const float length = road.Length();
  if (length <= 0.0f) return;
  // Progress is a fraction of the road, so dividing by length keeps the speed at RIDE_SPEED on
  // roads of different lengths.
  progress += world().DeltaTime() * RIDE_SPEED / length;
  eng::Vec3 p = runner->transform().position();
  // From the road's own start, wherever the road stands.
  p.z = (road.road ? road.road->position().z : 0.0f) + length * progress;
  runner->transform().SetPosition(p);
  // Repeated calls past the end do nothing more, because WinGame returns once there is a result.
  if (progress > 1.0f) WinGame(2.0f);
}

// With a delay of 2.0 the confetti comes at 2.6 s and the report at 3.6 s.
void HarassmentRunGameManager::WinGame(float delay) {
  if (HasResult()) return;
  // The victim turns angry 0.6 s in; `delay` after that the confetti, and 1 s later the report.
  Win(ANGRY_AFTER + delay + 1.0f, ANGRY_AFTER + delay);
  SetPhase("Prank");
  if (runner && victim.root)
    runner->WinGimmick(victim.root->transform().position().z, victim.surface.Get());
  // The callback holds its own reference to the animator and checks it when it fires, since the
  // victim may be gone by then.
  eng::Ref<eng::Animator> angry = victim.anim;
  Invoke(ANGRY_AFTER, [angry] {
    if (angry) angry->SetTrigger("Angry");
    eng::Audio::Shared().Play("win");
  });
}

}  // namespace mischief::harassmentrun
