/*
 * Runs a washing stage from the hoses' hit lists and release events. Soap hits raise soapProgress
 * and leave bubbles on the target; the count at the switch is frozen as maxBubble, the whole that
 * rinsing is measured against, and water hits bring bubbleCount back down. Either half ends when
 * its measure is full, or earlier when a hose is released far enough along. The hit handlers and
 * transitions test phase first, so late hits and repeated calls fall through without effect.
 */
#include "game/minigames/washing/WashingGameManager.h"

#include <algorithm>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/washing/SoapBubble.h"
#include "game/services/HapticActiveManager.h"

namespace mischief::washing {

WashingGameManager* WashingGameManager::GetInstance() {
  return dynamic_cast<WashingGameManager*>(BaseGameManager::Instance());
}

void WashingGameManager::Awake() {
  BaseGameManager::Awake();
  StartGame();
  if (dragger) dragger->gameObject().SetActive(false);
  // Both hoses report releases to the same check, which goes by phase rather than by hose. The
  // water hose sleeps until WaterPhaseSequence wakes it.
  if (soapHose) {
    soapHose->gameObject().SetActive(true);
    soapHose->onHits = [this](const std::vector<eng::ParticleHit>& h) { OnSoapHits(h); };
    soapHose->Released.AddListener([this] { CheckIfEnoughProgress(); }, LifeToken());
  }
  if (waterHose) {
    waterHose->gameObject().SetActive(false);
    waterHose->onHits = [this](const std::vector<eng::ParticleHit>& h) { OnWaterHits(h); };
    waterHose->Released.AddListener([this] { CheckIfEnoughProgress(); }, LifeToken());
  }
  ShowTutorial(false);
  if (gameUI) gameUI->Hide();
}

void WashingGameManager::Init(const WashingDataSet& data) {
  if (data.target.empty()) return;
  SetTarget(eng::Resources::Load(TargetPath(data.target)));
}

// Swaps the object only: phase, soapProgress and bubbleCount stay as they are. Bubbles hang under
// the old target's body and go with it, so call this before any soap has landed.
void WashingGameManager::SetTarget(const eng::Template& prefab) {
  if (!prefab || !rotateRoot) return;
  if (WashingTarget* old = target.Get()) eng::Destroy(old->gameObject());
  eng::GameObject& copy = prefab.Instantiate(rotateRoot.Get());
  target = copy.GetComponent<WashingTarget>();
}

eng::Coroutine WashingGameManager::DelayStartGame() {
  co_await eng::Wait(START_WAIT);
  SetGameState(GameState::Playing);
  // Until here phase is 0, so soap hits are ignored and Update leaves the stand still.
  phase = 2;
  SetPhase("SOAP");
  if (dragger) {
    dragger->gameObject().SetActive(true);
    dragger->SetTarget(soapHose.Get());
  }
  if (gameUI) {
    gameUI->Show();
    gameUI->HideSelectMenu();
    gameUI->SetProgress(0.0f);
    gameUI->SetPhase("SOAP");
  }
  if (target) target->DirtyEffect();
  ShowTutorial(true);
}

void WashingGameManager::ShowTutorial(bool shown) {
  if (Tutorial) Tutorial->SetActive(shown);
  FingerHint* hint = tutorialHint.Get();
  if (!hint) return;
  if (!shown || !target || !soapHose) {
    hint->Hide();
    return;
  }
  const eng::Vec3 at = soapHose->transform().position();
  hint->Slide(at + eng::Vec3(-0.3f, 0.0f, 0.0f), at + eng::Vec3(0.3f, 0.0f, 0.0f));
}

void WashingGameManager::OnSoapHits(const std::vector<eng::ParticleHit>& hits) {
  // Drops still in flight after the switch count for nothing.
  if (phase != 2 || !target) return;
  // Progress counts distinct colliders, not drops. Ten drops on two of the dog's spheres add 2 x
  // 0.008 = 0.016 in this call, yet each of the ten may leave a bubble.
  std::set<eng::GameObject*> seen;
  for (const eng::ParticleHit& h : hits) {
    if (!h.object || !h.object->CompareTag("Target")) continue;
    if (!h.object->transform().IsChildOf(&target->transform())) continue;
    if (seen.insert(h.object).second) {
      AddSoapProgress();
      // The switch has already copied bubbleCount into maxBubble; one more bubble now would push
      // the count above it and make RinsedShare negative.
      if (phase != 2) return;  // that one was the last
    }
    MakeBubble(h);
  }
}

// The bubble is a child of the body, so it turns and wiggles with the target. At the cap no more
// are made, but soap progress goes on.
void WashingGameManager::MakeBubble(const eng::ParticleHit& hit) {
  if (bubbleCount >= BUBBLE_CAP || !target || !target->body) return;
  const eng::Template pref = soapHose ? soapHose->bubbleSoapPref : eng::Template();
  if (!pref) return;
  eng::GameObject& b = pref.Instantiate(target->body.Get());
  b.transform().SetLocalScale(eng::Vec3(BUBBLE_SCALE));
  b.transform().SetPosition(hit.point);
  SetBubbleCount(bubbleCount + 1);
}

void WashingGameManager::OnWaterHits(const std::vector<eng::ParticleHit>& hits) {
  if (phase != 3) return;
  for (const eng::ParticleHit& h : hits) {
    if (!h.object || !h.object->CompareTag("Bubble")) continue;
    auto* bubble = h.object->GetComponent<SoapBubble>();
    if (!bubble || bubble->rinsed) continue;
    // Marks the bubble as counted, so two drops on it in the same list lower bubbleCount once.
    bubble->rinsed = true;
    eng::Destroy(*h.object);
    ClearOneBubble();
    if (phase != 3) return;
  }
}

// Any change of count restarts the cooldown and the wiggle. Reaching zero ends the stage only in
// the water phase.
void WashingGameManager::SetBubbleCount(int count) {
  washCurrentCooldown = washCooldown;
  if (target) target->Wash(true);
  bubbleCount = count;
  if (bubbleCount <= 0 && phase == 3) ToEndPhase();
}

void WashingGameManager::AddSoapProgress() {
  if (phase != 2) return;
  ShowTutorial(false);
  soapProgress += SOAP_STEP;
  if (gameUI) gameUI->SetProgress(soapProgress);
  if (soapProgress >= 1.0f) ToWaterPhase();
}

float WashingGameManager::RinsedShare() const {
  if (maxBubble <= 0) return 1.0f;
  return 1.0f - static_cast<float>(bubbleCount) / static_cast<float>(maxBubble);
}

void WashingGameManager::ClearOneBubble() {
  if (phase != 3) return;
  eng::Audio::Shared().Play("pop", 0.35f);
  const int left = bubbleCount - 1;
  // The dirt and the bar first: the last bubble ends the stage.
  bubbleCount = left;
  // RinsedShare reads bubbleCount, which is why it was lowered first. SetBubbleCount then stores
  // the same number again for its cooldown, wiggle and end check.
  const float p = RinsedShare();
  if (target) target->WashDirt(p);
  if (gameUI) gameUI->SetProgress(p);
  SetBubbleCount(left);
}

// Lets the player stop short of a full bar. Soap passes after 88 steps (0.704) but not 87 (0.696);
// with 40 bubbles at the switch, a release with 10 left passes at 0.75.
void WashingGameManager::CheckIfEnoughProgress() {
  if (phase == 2 && soapProgress >= RELEASE_ENOUGH) {
    ToWaterPhase();
  } else if (phase == 3 && RinsedShare() >= RELEASE_ENOUGH) {
    ClearAllBubble();
    ToEndPhase();
  }
}

void WashingGameManager::ClearAllBubble() {
  std::vector<eng::GameObject*> bubbles;
  for (SoapBubble* b : world().FindObjectsOfType<SoapBubble>()) {
    b->rinsed = true;
    bubbles.push_back(&b->gameObject());
  }
  for (eng::GameObject* go : bubbles) eng::Destroy(*go);
  // Written directly, since SetBubbleCount would end the phase from in here; the caller does that
  // next.
  bubbleCount = 0;
  if (target) target->WashDirt(1.0f);
}

void WashingGameManager::ToWaterPhase() {
  if (phase != 2) return;
  if (target) target->CleanEffect();
  // Phase 1 shuts out both kinds of hits and the release check while the hoses change, so
  // maxBubble below can't go stale.
  phase = 1;
  SetPhase("Changing");
  if (dragger) dragger->gameObject().SetActive(false);
  if (soapHose) soapHose->Disppear(HOSE_SWAP, nullptr);
  maxBubble = bubbleCount;
  eng::Audio::Shared().Play("whoosh");
  StartCoroutine(WaterPhaseSequence());
}

eng::Coroutine WashingGameManager::WaterPhaseSequence() {
  co_await eng::WaitUnscaled(HOSE_SWAP);
  if (phase != 1) co_return;
  SetPhase("WATER");
  if (gameUI) {
    gameUI->Show();
    gameUI->HideSelectMenu();
    gameUI->SetProgress(0.0f);
    gameUI->SetPhase("WATER");
  }
  Hose* water = waterHose.Get();
  if (!water) co_return;
  water->gameObject().SetActive(true);
  if (dragger) dragger->SetTarget(water);
  // The callback holds a Ref because it may run after this manager is gone. Water hits start to
  // count only once it has set phase to 3.
  eng::Ref<WashingGameManager> self(this);
  water->Appear(HOSE_SWAP, [self] {
    WashingGameManager* g = self.Get();
    if (!g || g->phase != 1) return;
    if (g->dragger) g->dragger->gameObject().SetActive(true);
    g->phase = 3;
    // Nothing to rinse (no bubble was made): the water phase is over as it begins.
    if (g->maxBubble <= 0) g->ToEndPhase();
  });
}

void WashingGameManager::ToEndPhase() {
  if (phase != 3) return;
  if (target) target->StopEffect();
  if (gameUI) gameUI->Hide();
  // Zero also stops Update from turning the stand, which would otherwise overwrite the tween back
  // to rest below.
  phase = 0;
  if (target) target->Wash(false);
  if (dragger) dragger->gameObject().SetActive(false);
  if (waterHose) waterHose->Disppear(HOSE_SWAP, nullptr);
  if (rotateRoot) eng::Tweens::RotateLocal(*rotateRoot, eng::Vec3(0.0f), STAND_BACK_SECONDS);
  WinGame(WIN_DELAY);
}

void WashingGameManager::WinGame(float delay) {
  if (HasResult()) return;
  if (target) target->Celebrate();
  eng::Audio::Shared().Play("win");
  HapticActiveManager::Impact();
  Win(delay + CLEAR_REPORT_DELAY, delay);
}

void WashingGameManager::Update() {
  if (phase == 0) return;
  const float dt = world().clock.DeltaTime();
  if (rotateRoot) {
    // Only the yaw is carried on, at 25 degrees a second or a full turn in 14.4 s; the other two
    // angles are held at zero.
    eng::Vec3 e = rotateRoot->localEulerAngles();
    rotateRoot->SetLocalEulerAngles(eng::Vec3(0.0f, e.y + STAND_SPEED * dt, 0.0f));
  }
  washCurrentCooldown -= dt;
  if (washCurrentCooldown < 0.0f && target && target->Washing()) target->Wash(false);
}

}  // namespace mischief::washing
