/*
 * Runs the stage as a chain of phases held in gamephase. Init sets up victim and items, GoToDig
 * opens the digging, and DigAtPos feeds the counts CheckProgress weighs to move on to the put
 * phase. There the item bar and the dragger report back through subscriptions, until NextPhase
 * starts the burying and its coroutines lead to the prank timeline. Authored sequences re-enter
 * through the names defined in Awake. currentPhaseTime restarts with each phase.
 */
#include "game/minigames/dighole/DigHoleGameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "game/core/EffectManager.h"
#include "game/core/GameHint.h"
#include "game/core/Variants.h"
#include "game/minigames/dighole/DigHoleGameUI.h"
#include "game/minigames/dighole/DigWithMouse.h"
#include "game/minigames/dighole/PrankItemDragger.h"
#include "game/services/RemoteConfigDataStore.h"
#include "game/services/RewardIntegrator.h"

namespace mischief::dighole {

DigHoleGameManager* DigHoleGameManager::GetInstance() {
  return dynamic_cast<DigHoleGameManager*>(BaseGameManager::Instance());
}

void DigHoleGameManager::Awake() {
  BaseGameManager::Awake();
  DefineEntry("GoToDig", [this] { GoToDig(); });
  DefineEntry("ExplodeLeaf", [this] { ExplodeLeaf(); });
  // winDelay is read when the entry fires, so a value set after Awake still counts.
  DefineEntry("WinGame", [this] { WinGame(winDelay); });
  DefineEntry("LoseGame", [this] { LoseGame(winDelay); });
  // The bar's Next listener and its phase test go through this link; without it Next would advance
  // nothing and no choice would be accepted.
  if (inGameUI) inGameUI->game = this;
  if (buryAnimator) buryAnimator->SetEnabled(false);
}

void DigHoleGameManager::Init(const DigHoleDataSet& data) {
  victim_ = ShowVariant(victims, data.TargetIndex, KindName(), "TargetIndex");
  std::vector<eng::Template> items;
  for (const AssetRef& ref : data.prankItems) {
    // An unset reference is passed over silently, while a path that fails to load is logged.
    if (!ref.IsSet()) continue;
    eng::Template t = eng::Resources::Load(ref.path);
    if (t)
      items.push_back(t);
    else
      eng::LogLine("DigHole: no prank item template at " + ref.path);
  }
  SetPrankItems(items);
  StartGame();
}

void DigHoleGameManager::SetPrankItems(const std::vector<eng::Template>& items) {
  std::vector<eng::Template> usable;
  for (const eng::Template& t : items)
    if (t) usable.push_back(t);
  // With nothing usable the old list stays, so a stage whose paths all fail still offers the
  // default items.
  if (!usable.empty()) prankItems = std::move(usable);
}

eng::Coroutine DigHoleGameManager::DelayStartGame() {
  // The intro sequence, not this delay, starts the digging.
  co_await eng::Wait(START_DELAY);
}

void DigHoleGameManager::Update() {
  const float dt = world().clock.DeltaTime();
  // Runs on below zero without a floor, since DigAtPos tests only the sign.
  currentDigCooldown -= dt;
  currentPhaseTime += dt;
}

eng::Vec3 DigHoleGameManager::HoleCentre() const {
  return digPosition ? digPosition->position() : eng::Vec3(0.0f);
}

void DigHoleGameManager::GoToDig() {
  // Update has been counting since the start. Without this reset an intro longer than
  // DIG_PHASE_SECONDS would end the digging at the first touch.
  currentPhaseTime = 0.0f;
  SetGameState(GameState::Playing);
  gamephase = GamePhase::Dig;
  GameHint::Show("Rub the ground to dig");
}

// A touch outside the hole still counts as an attempt and can throw dirt, but adds no cell. As an
// example, x 0.3 and z -0.2 scale to 1.2 and -0.8 and land in cell (1, 0).
bool DigHoleGameManager::DigAtPos(float x, float z, bool isDigAtHole) {
  // Truncation toward zero: the cells either side of an axis share index 0.
  const std::pair<int, int> cell{static_cast<int>(x * CELLS_PER_UNIT),
                                 static_cast<int>(z * CELLS_PER_UNIT)};
  bool added = false;
  // Repeats are kept out, so the size of digPositions is the number of distinct cells dug.
  if (isDigAtHole &&
      std::find(digPositions.begin(), digPositions.end(), cell) == digPositions.end()) {
    digPositions.push_back(cell);
    added = true;
  }
  if (++digAttempt == 1) GameHint::Hide();
  // Only the sound and the burst are rationed, to about one per digCooldown; cells and attempts
  // count on every touch.
  if (currentDigCooldown < 0.0f) {
    eng::Audio::Shared().Play("dig", 0.7f);
    if (digEffectPref) {
      const eng::Vec3 c = HoleCentre();
      digEffectPref.Instantiate(eng::Vec3(c.x + x, c.y - BURST_DROP, c.z + z), eng::QUAT_IDENTITY,
                                digPosition.Get());
    }
    currentDigCooldown = digCooldown;
  }
  // May open the put phase inside this call, so a caller can find gamephase changed on return.
  CheckProgress();
  return added;
}

void DigHoleGameManager::CheckProgress() {
  // A late touch must not enter the put phase a second time.
  if (gamephase != GamePhase::Dig) return;
  // Both limits are strict and both must be passed: at least 16 cells and 41 touches. The time
  // limit below replaces the pair, but is tested only when this method is called; Update merely
  // keeps the clock.
  const bool dug =
      static_cast<int>(digPositions.size()) > CELLS_TO_DIG && digAttempt > ATTEMPTS_TO_DIG;
  if (dug || currentPhaseTime > DIG_PHASE_SECONDS) GoToPutPhase();
}

std::vector<SelectableElement*> DigHoleGameManager::ItemPrototypes() {
  // Removing the old holder takes its copies along, so the pairs in sources_ would point at
  // nothing and are cleared too.
  if (prototypes_) eng::DestroyNow(*prototypes_);
  sources_.clear();
  eng::GameObject& holder = eng::GameObject::Create("ItemPrototypes", &transform());
  // Switched off before any copy is put under it, so the prototypes do not show or act in the
  // scene.
  holder.SetActive(false);
  prototypes_ = &holder;
  std::vector<SelectableElement*> out;
  for (const eng::Template& t : prankItems) {
    eng::GameObject& copy = t.Instantiate(&holder.transform());
    SelectableElement* item = copy.GetComponentInChildren<SelectableElement>(true);
    if (!item) {
      eng::LogLine("DigHole: the item template " + t.path() + " has no SelectableElement");
      continue;
    }
    // This pair is what lets PutPhase turn a chosen prototype back into a fresh copy of its
    // template.
    sources_.emplace_back(item, t);
    out.push_back(item);
  }
  return out;
}

// The pointer leads into sources_ and holds only until ItemPrototypes rebuilds that list.
const eng::Template* DigHoleGameManager::SourceOf(const SelectableElement* item) const {
  for (const auto& [ref, t] : sources_)
    if (ref.Get() == item) return &t;
  return nullptr;
}

void DigHoleGameManager::GoToPutPhase() {
  currentPhaseTime = 0.0f;
  gamephase = GamePhase::Put;
  eng::Audio::Shared().Play("pop", 0.8f);  // the hole is ready, the items come up
  if (digger) digger->OpenHole(HoleCentre(), digRadius);
  if (markerRing) markerRing->SetActive(false);
  if (inGameUI) {
    // The buttons are made now, but their row stays hidden until EnterPutStep shows it.
    inGameUI->SetButton(ItemPrototypes());
    // Once: a second subscription would make every choice spawn two items.
    if (!itemsWired_) {
      itemsWired_ = true;
      inGameUI->OnItemSelected
          .Subscribe([this](const eng::Ref<SelectableElement>& item) { PutPhase(item); })
          .AddTo(*this);
    }
  }
  const RemoteConfigDataStore* config = RemoteConfigDataStore::Instance();
  RewardIntegrator* ads = RewardIntegrator::Instance();
  if (config && config->ActiveDigHoleStepInterstitial.Value && ads) {
    // The ad may outlast the manager; the reference then reads null and the callback does nothing.
    eng::Ref<DigHoleGameManager> self(this);
    ads->ShowInterstitial(
        [self] {
          if (DigHoleGameManager* g = self.Get()) g->EnterPutStep();
        },
        *this);
  } else {
    EnterPutStep();
  }
}

void DigHoleGameManager::EnterPutStep() {
  SetGameState(GameState::Transition);
  if (inGameUI) inGameUI->Show();
  GameHint::Show("Drag an item into the hole");
  // Wired once: with two subscriptions each drop would count double, and Next would show at the
  // second drop (count 4) instead of the third.
  if (dragger && !dropsWired_) {
    dropsWired_ = true;
    dragger->OnPut.Subscribe([this](const eng::Ref<eng::Transform>& t) { HandlePutItem(t); })
        .AddTo(*this);
  }
}

void DigHoleGameManager::PutPhase(const eng::Ref<SelectableElement>& item) {
  const eng::Template* source = SourceOf(item.Get());
  if (!source || !dragger) return;
  eng::Audio::Shared().Play("click");
  eng::GameObject& copy = source->Instantiate(HoleCentre(), eng::QUAT_IDENTITY, &transform());
  dragger->SetTarget(copy, *source);
}

// The first two drops ask for another; the third makes the count 3, above DROPS_BEFORE_NEXT, and
// brings up Next.
void DigHoleGameManager::HandlePutItem(const eng::Ref<eng::Transform>& item) {
  if (!item) return;
  ++numberOfPutItem;
  GameHint::Show(numberOfPutItem > DROPS_BEFORE_NEXT ? "Drop more, or tap NEXT"
                                                     : "Drop in another one");
  eng::Audio::Shared().Play("thud");
  releasedItems.push_back(item);
  if (numberOfPutItem > DROPS_BEFORE_NEXT && inGameUI) inGameUI->ShowNextBtn();
}

void DigHoleGameManager::NextPhase() {
  switch (gamephase) {
    case GamePhase::Dig:
      GoToPutPhase();
      break;
    case GamePhase::Put:
      GoBuryPhase();
      break;
    // A further press while burying changes nothing, so a second BurySequence cannot start from
    // here.
    case GamePhase::Bury:
      break;
  }
}

void DigHoleGameManager::GoBuryPhase() {
  GameHint::Hide();
  if (dragger) dragger->HideTheHand();
  // Clears items that stayed on the grass before the leaves come down.
  ClearHighItem();
  if (inGameUI) inGameUI->HideBtnAnimation();
  currentPhaseTime = 0.0f;
  gamephase = GamePhase::Bury;
  StartCoroutine(BurySequence());
}

eng::Coroutine DigHoleGameManager::BurySequence() {
  co_await eng::Wait(BURY_START_WAIT);
  if (buryAnimator) {
    // The pile is built inactive and Awake disabled its animator, so both must be switched on for
    // the clip to run.
    buryAnimator->gameObject().SetActive(true);
    buryAnimator->SetEnabled(true);
  }
  eng::Audio::Shared().Play("dig");
  // The bury clip lasts 1.4 s, which leaves the pile about 0.6 s at rest.
  co_await eng::Wait(BURY_SECONDS);
  GoToEndScene();
}

void DigHoleGameManager::ClearHighItem() {
  for (const auto& ref : releasedItems)
    if (eng::Transform* t = ref.Get(); t && t->position().y > HIGH_ITEM_Y)
      eng::Destroy(t->gameObject());
  // Repeats the height test because an item just destroyed may still be reachable here. An item at
  // y -0.1 goes, one at -0.4 stays.
  std::erase_if(releasedItems, [](const eng::Ref<eng::Transform>& r) {
    return !r || r->position().y > HIGH_ITEM_Y;
  });
}

void DigHoleGameManager::GoToEndScene() {
  if (inGameUI) inGameUI->Hide();
  // Switched off rather than destroyed: ExplodeLeaf still reads the hole's position from it.
  if (digPosition) digPosition->gameObject().SetActive(false);
  SetGameState(GameState::Transition);
  StartCoroutine(EndSceneSequence());
}

eng::Coroutine DigHoleGameManager::EndSceneSequence() {
  co_await eng::Wait(PRANK_DELAY);
  // The win is not started here; it comes when the WinGame entry is called.
  if (prankTimeline) prankTimeline->Play();
}

void DigHoleGameManager::ExplodeLeaf() {
  // Stops the clip from driving the pile while the leaves under it become free bodies.
  if (buryAnimator) buryAnimator->SetEnabled(false);
  // The centre lies below the ground so that the push goes up as well as out. At 0.8 down, the 3
  // unit sphere still reaches about 2.9 units sideways at hole level.
  const eng::Vec3 c = HoleCentre() - EXPLOSION_DEPTH * eng::VEC3_UP;
  // A body reached through several colliders (or as a parent) is pushed once.
  std::vector<eng::Ref<eng::Rigidbody>> bodies;
  auto take = [&bodies](eng::Rigidbody* rb) {
    if (!rb) return;
    for (const auto& b : bodies)
      if (b.Get() == rb) return;
    bodies.emplace_back(rb);
  };
  for (eng::Collider* col : eng::Physics::OverlapSphere(c, EXPLOSION_RADIUS)) {
    take(col->gameObject().GetComponent<eng::Rigidbody>());
    // The body may sit one level above its collider; ancestors further up are not searched.
    if (eng::Transform* parent = col->transform().parent())
      take(parent->gameObject().GetComponent<eng::Rigidbody>());
  }
  // Every body is freed before the single sync below, and pushed only after it; the leaves are
  // kinematic until here and would not move.
  for (const auto& ref : bodies)
    if (eng::Rigidbody* rb = ref.Get()) rb->SetKinematic(false);
  // A body freed from kinematic is rebuilt at the next sync; an impulse before it would go to
  // the old, immovable body and be lost.
  world().System<eng::PhysicsWorld>().SyncTransforms();
  for (const auto& ref : bodies) {
    eng::Rigidbody* rb = ref.Get();
    if (!rb) continue;
    rb->AddExplosionForce(EXPLOSION_FORCE, c, EXPLOSION_RADIUS, EXPLOSION_UPWARD,
                          eng::ForceMode::Impulse);
  }
}

// Confetti after the prank's delay, the report a moment later. An authored sequence that
// signals twice reports once (the base ignores a second result).
void DigHoleGameManager::WinGame(float delay) {
  eng::Audio::Shared().Play("giggle");  // the boy who set it up
  // Both delays count from this call: with a delay of 1 s the confetti comes at 1 s and the report
  // at 2 s.
  Win(delay + CLEAR_REPORT_DELAY, delay);
}

void DigHoleGameManager::LoseGame(float delay) {
  SetGameState(GameState::GameOver);
  StartCoroutine(LoseSequence(delay));
}

eng::Coroutine DigHoleGameManager::LoseSequence(float delay) {
  // The stage has no losing path of its own: the wait is all there is.
  co_await eng::Wait(delay);
  eng::Audio::Shared().Play("buzz");
}

}  // namespace mischief::dighole
