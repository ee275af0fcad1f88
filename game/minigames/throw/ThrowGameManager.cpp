/*
 * Runs a throw stage from setup to win or loss. Init places the victim, insects, menu and lives,
 * and either schedules the game or waits behind the bonus offer. Swipes set the launch speed on
 * the trail, and the release throws and stores the verdict in bGameClear at once, but Update acts
 * on it only after the insect has landed. Two shared fields keep this in order: duringThrow says
 * that a throw may be aimed, and mode says which phase is running.
 */
#include "game/minigames/throw/ThrowGameManager.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LoopManager.h"
#include "game/core/RewardButton.h"
#include "game/core/StoredInt.h"
#include "game/core/Variants.h"
#include "game/services/RemoteConfigDataStore.h"
#include "game/toolkit/SidewaysDrag.h"

namespace mischief::throwprank {

namespace {
// A missing config counts as the bonus being off.
bool BonusStage() {
  const RemoteConfigDataStore* config = RemoteConfigDataStore::Instance();
  return config && config->BonusStageON.Value;
}
}  // namespace

ThrowGameManager* ThrowGameManager::GetInstance() {
  return dynamic_cast<ThrowGameManager*>(BaseGameManager::Instance());
}

// Screen y grows downward, so it is negated to make an upward swipe positive.
eng::Vec2 ThrowGameManager::ToReference(const eng::Vec3& screen) {
  return eng::Vec2(SidewaysDrag::ReferenceDx(screen.x), -SidewaysDrag::ReferenceDx(screen.y));
}

void ThrowGameManager::Awake() {
  BaseGameManager::Awake();
  // Invoke refers to these two by name, so the strings here and in the Invoke calls must match.
  DefineEntry("StartGame", [this] { StartGame(); });
  DefineEntry("GameClearShow", [this] { GameClearShow(); });
}

void ThrowGameManager::Init(const ThrowDataSet& dataSet) {
  // 1. The victim of the stage, alone.
  target = ShowVariant(targets, dataSet.TargetIndex, "Throw", "TargetIndex");
  // 2. The menu's insects hidden but the one in hand.
  for (const auto& item : throwItems)
    if (item) item->gameObject().SetActive(false);
  // An insect already set as bug is kept; otherwise the first of the menu is taken. With neither,
  // bug stays empty and Update judges nothing.
  if (!bug && !throwItems.empty()) bug = throwItems.front();
  if (bug) bug->gameObject().SetActive(true);
  // All the insects need the victim, not just the one in hand, because the player may still choose
  // another.
  for (const auto& item : throwItems)
    if (item) item->sceneTarget = target;
  // The preview's dots exist from the start (it runs before any choice, and in a bonus stage no
  // menu is shown first), and the hand holds the insect shown.
  if (bugTrail) {
    bugTrail->CreateDots();
    if (bug) bugTrail->SetThrowObj(bug->gameObject());
  }
  // 3. The menu.
  if (gameUI) {
    std::vector<SelectableElement*> items;
    for (const auto& item : throwItems)
      if (item) items.push_back(item.Get());
    gameUI->SetButton(items, false);
    gameUI->OnItemSelected.Subscribe([this](const eng::Ref<SelectableElement>& e) { GameStart(e); })
        .AddTo(*this);
  }
  // 4.
  if (player) player->Play("crouchidle");
  mode = State::start;
  // 5. The bonus offer, or the game 2 s from now.
  const bool bonus = BonusStage();
  // A throw can be released as soon as the state is Playing, before StartGame has run. If that
  // insect lands early, Update judges it once mode is game.
  duringThrow = !bonus;
  Show(_bonusCanvas, bonus);
  Show(gameCanvas, !bonus);
  if (gameUI) bonus ? gameUI->Hide() : gameUI->Show();
  ShowSkip(!bonus);
  if (!bonus) Invoke("StartGame", START_DELAY);
  // 6. (Behind the bonus offer the swipe hint waits for the game.)
  bTutorialOn = true;
  Show(tutorialCanvas, !bonus);
  // 7.
  PlaceLives();
  // 8.
  if (!dragHandler)
    if (LoopManager* loop = LoopManager::Singleton.Get()) dragHandler = loop->dragHandler;
  if (dragHandler) {
    // The handler may be the level loop's shared one, so each subscription is tied to this manager
    // with AddTo.
    dragHandler->OnTouchStart()
        .Subscribe([this](const eng::Vec3& p) { OnTouchStart(p); })
        .AddTo(*this);
    dragHandler->OnTouchMove()
        .Subscribe([this](const eng::Vec3& p) { OnTouchMove(p); })
        .AddTo(*this);
    dragHandler->OnTouchEnd().Subscribe([this](const eng::Vec3&) { OnTouchEnd(); }).AddTo(*this);
  }
  AttachBonusButtons();
  StartCoroutine(Opening(bonus));
}

eng::Coroutine ThrowGameManager::Opening(bool bonus) {
  co_await eng::Wait(OPENING_SECONDS);
  SetGameState(GameState::Playing);
  SetPhase(bonus ? "Bonus" : "Choose");
}

// Lays the life icons out in a row around the place where the first one stands. With three lives,
// half is 1: the first icon moves to +w, copy 1 sits at 0 and copy 2 at -w. The list therefore
// runs from right to left, and Update uses the icons up in that order. An even count sits half a
// step to the right.
void ThrowGameManager::PlaceLives() {
  Life = MaxLife;
  lifes.clear();
  if (!throwLife) return;
  lifes.push_back(throwLife);
  auto* rect = throwLife->gameObject().GetComponent<eng::RectTransform>();
  if (!rect) return;
  // One step is the icon's width as scaled, plus the gap set on the icon.
  const float w = rect->sizeDelta.x * throwLife->transform().localScale().x + throwLife->space;
  const int half = MaxLife / 2;
  const eng::Vec2 at = rect->anchoredPosition;
  for (int i = 1; i < MaxLife && lifePrefab; ++i) {
    eng::GameObject& copy = lifePrefab.Instantiate(gameCanvas ? &gameCanvas->transform()
                                                              : throwLife->transform().parent());
    copy.name = "Life" + std::to_string(i);
    if (auto* r = copy.GetComponent<eng::RectTransform>()) {
      r->anchorMin = rect->anchorMin;
      r->anchorMax = rect->anchorMax;
      r->pivot = rect->pivot;
      r->sizeDelta = rect->sizeDelta;
      r->anchoredPosition = at + eng::Vec2(w * static_cast<float>(half - i), 0.0f);
    }
    if (auto* life = copy.GetComponent<ThrowLife>()) lifes.emplace_back(life);
  }
  rect->anchoredPosition = at + eng::Vec2(w * static_cast<float>(half), 0.0f);
}

void ThrowGameManager::AttachBonusButtons() {
  if (_bonusAdBtn) {
    RewardButton& reward = RewardButton::Attach(
        *_bonusAdBtn, RewardButton::Mode::Help, *this,
        [this] {
          Show(_bonusCanvas, false);
          Show(gameCanvas, true);
          if (gameUI) gameUI->Show();
          if (bTutorialOn) Show(tutorialCanvas, true);
          duringThrow = true;
          ShowSkip(true);
          // Watching the video starts the game (the offer held it back).
          StartGame();
          SetPhase("Choose");
        },
        true);
    // StartGame moves mode on from start, so the video cannot be asked for again once it has been
    // watched.
    reward.canAsk = [this] { return IsPlaying() && mode == State::start; };
  }
  if (_bonusNoTnxBtn && _bonusNoTnxBtn->button) {
    // The listener is not tied to this manager's lifetime, so it holds a Ref and tests it before
    // use.
    eng::Ref<ThrowGameManager> self(this);
    _bonusNoTnxBtn->button->onClick.AddListener([self] {
      if (!self || !self->IsPlaying() || self->mode != State::start) return;
      self->Show(self->_bonusCanvas, false);
      self->Show(self->gameCanvas, false);
      if (LoopManager* loop = LoopManager::Singleton.Get()) loop->Skip();
    });
  }
}

void ThrowGameManager::GameStart(const eng::Ref<SelectableElement>& element) {
  auto* chosen = element ? dynamic_cast<ThrowBug*>(element.Get()) : nullptr;
  // Only while an insect waits in the hand (not once one is on its way).
  if (!chosen || !IsPlaying() || (bug && bug->thrown)) return;
  // The old insect is hidden before the new one is shown, so choosing the one already in hand
  // leaves it visible.
  if (bug) bug->gameObject().SetActive(false);
  bug = chosen;
  bug->gameObject().SetActive(true);
  if (bugTrail) bugTrail->SetThrowObj(bug->gameObject());
  eng::Audio::Shared().Play("pop", 0.6f);
}

void ThrowGameManager::StartGame() {
  // Lets only the first call through, so the camera move and the phase change happen once.
  if (mode != State::start) return;
  mode = State::game;
  if (gameCamera) gameCamera->MoveStart(1);
  SetPhase("Aim");
}

// duringThrow is not tested here: a touch that begins while an insect is in flight still sets the
// start point and can aim the next one.
void ThrowGameManager::OnTouchStart(const eng::Vec3& p) {
  if (!IsPlaying()) return;
  if (gameUI) gameUI->HideBtnAnimation();
  startPos = ToReference(p);
  bSwipeStart = true;
}

void ThrowGameManager::OnTouchMove(const eng::Vec3& p) {
  if (!IsPlaying() || !duringThrow || !bSwipeStart || !bugTrail) return;
  // The whole offset from the start point counts, not the step since the last move. A swipe of 100
  // right and 200 up gives x = 1 and y = 2 + 3 = 5; the forward speed v0.z is left as it is.
  const eng::Vec2 d = ToReference(p) - startPos;
  bugTrail->v0.x = d.x * SWIPE_SCALE;
  bugTrail->v0.y = d.y * SWIPE_SCALE + BASE_UP;
}

void ThrowGameManager::OnTouchEnd() {
  bSwipeStart = false;
  if (!IsPlaying() || !duringThrow || !bugTrail || !target) return;
  const eng::Transform& t = target->transform();
  // Throws with the v0 of the latest move, aimed 0.3 in front of the victim. The result is kept
  // because the insect has yet to fly and land.
  bGameClear = bugTrail->Throw(t.position() + AIM_AHEAD * t.forward());
  duringThrow = false;
  eng::Audio::Shared().Play("whoosh");
  if (bTutorialOn) {
    Show(tutorialCanvas, false);
    StoredInt{StoreId::Save, TUTORIAL_KEY, -1} = 1;
  }
}

void ThrowGameManager::Update() {
  if (mode != State::game || !bug || !bug->Stick) return;
  if (bGameClear) {
    GameClear();
    return;
  }
  // Lives spent so far, which is also the index of the next icon: 0 at the first miss, 2 at the
  // third. The range test covers a list with fewer icons than lives.
  const int used = MaxLife - Life;
  if (used >= 0 && used < static_cast<int>(lifes.size()) && lifes[size_t(used)])
    lifes[size_t(used)]->UseLife();
  --Life;
  eng::Audio::Shared().Play("thud", 0.7f);
  if (Life <= 0) {
    GameOver();
    return;
  }
  // The next insect replaces the landed one; if bug still pointed at that one, its Stick flag
  // would cost another life on the next frame.
  eng::GameObject* fresh = bugTrail ? bugTrail->ThrowChange() : nullptr;
  bug = fresh ? fresh->GetComponent<ThrowBug>() : nullptr;
  duringThrow = true;
}

void ThrowGameManager::GameClear() {
  // Changed first so that Update stops judging, since the landed insect keeps its Stick flag.
  mode = State::gameClear;
  // The throw was judged a hit: the victim panics even if the insect never reached it.
  if (target && target->Walking()) target->StickTarget();
  eng::Audio::Shared().Play("slap");
  Invoke("GameClearShow", CLEAR_SHOW_DELAY);
  if (bug && target && target->faceTrans) bug->MoveToFace(*target->faceTrans);
  if (gameCamera && target) gameCamera->MoveToTarget(target->transform(), 3);
  SetPhase("Hit");
  // Both times count from the hit: the win is reported after 1.5 + 0.5 + 1 = 3 s, and the second
  // value is 1.5 + 0.5 = 2 s.
  Win(CLEAR_SHOW_DELAY + CONFETTI_DELAY + CLEAR_REPORT_DELAY, CLEAR_SHOW_DELAY + CONFETTI_DELAY);
}

// Runs 1.5 s after the hit through Invoke, which leaves the camera time on the victim before it
// moves on to the thrower's dance.
void ThrowGameManager::GameClearShow() {
  if (player) {
    player->Play("Dance");
    player->transform().SetRotation(eng::Euler(eng::Vec3(0.0f, 180.0f, 0.0f)));
  }
  if (gameCamera) gameCamera->MoveStart(2);
  eng::Audio::Shared().Play("giggle");
}

void ThrowGameManager::GameOver() {
  // Leaving the game mode stops Update from taking further lives for the same landed insect.
  mode = State::gameOver;
  if (player) {
    player->Play("Miserable");
    player->transform().SetRotation(eng::Euler(eng::Vec3(0.0f, 180.0f, 0.0f)));
  }
  if (gameCamera) gameCamera->MoveStart(2);
  eng::Audio::Shared().Play("fail", 0.6f);
  SetPhase("Missed");
  Lose(FAILURE_DELAY);
}

// Null when there is no camera control or its object carries no camera, so callers must check.
eng::Camera* ThrowGameManager::GameCamera() const {
  return gameCamera ? gameCamera->gameObject().GetComponent<eng::Camera>() : nullptr;
}

void ThrowGameManager::ShowSkip(bool shown) {
  // The skip button belongs to the level loop; without a loop this does nothing.
  if (LoopManager* loop = LoopManager::Singleton.Get()) Show(loop->_SkipBtn, shown);
}

// Ignores an empty reference, so callers can pass optional canvases and buttons unchecked.
void ThrowGameManager::Show(const eng::Ref<eng::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace mischief::throwprank
