/*
 * Runs the duel from the opening pose to the win. A menu choice reaches PlayItem, which takes the
 * rival's next hand, advances the script and starts Bout; that coroutine hides the menu, shows
 * both hands, applies the result and, if the duel goes on, brings the menu back. A duellist at
 * zero health publishes PlayerDied, which ends the level from inside the bout. The position in the
 * script is shared by PlayItem and NextRivalMove, and the latter can be asked at any moment
 * without changing it.
 */
#include "game/minigames/baseballfist/BaseBallFistGameManager.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/Log.h"
#include "game/core/Variants.h"
#include "game/minigames/baseballfist/BaseBallFistAnimations.h"
#include "game/minigames/baseballfist/BaseBallFistHands.h"

namespace mischief::baseballfist {

namespace P = BaseBallFistParams;
using Type = BaseBallFistItemType;

BaseBallFistGameManager* BaseBallFistGameManager::GetInstance() {
  return dynamic_cast<BaseBallFistGameManager*>(BaseGameManager::Instance());
}

void BaseBallFistGameManager::Awake() {
  BaseGameManager::Awake();
  if (outcomeText) outcomeText->gameObject().SetActive(false);
  // The two moves are ignored when hiding, so any hand will do here.
  ShowHands(false, Type::Rock, Type::Rock);
  StartGame();
}

void BaseBallFistGameManager::Init(const BaseBallFistDataSet& data) {
  if (rival) rival->gameObject().SetActive(false);
  rival = ShowVariant(rivals, data.TargetIndex, KindName(), "TargetIndex");
  // Only the chosen rival gets the hearts on screen, since all the rivals share one display.
  if (rival) rival->hearts = rivalHearts;
  if (data.rivalMoves && !data.rivalMoves->empty()) rivalMoves = *data.rivalMoves;
}

// Input is connected only once the state is Playing, so no hand can be chosen during the opening
// pose. Both subscriptions are tied to this object with AddTo, which matters most for PlayerDied:
// it is static and outlives the stage.
eng::Coroutine BaseBallFistGameManager::DelayStartGame() {
  co_await eng::Wait(PREPARE_AT);
  if (rival) rival->Prepare(true);
  if (player) player->Prepare(true);
  co_await eng::Wait(PLAY_AFTER_PREPARE);
  SetGameState(GameState::Playing);
  if (DefaultSelectMenuGameUI* ui = gameUI.Get()) {
    std::vector<SelectableElement*> menu;
    for (const auto& item : items) menu.push_back(item.Get());
    ui->SetButton(menu, true);
    ui->OnItemSelected
        .Subscribe([this](const eng::Ref<SelectableElement>& chosen) {
          if (auto* move = dynamic_cast<BaseBallFistMove*>(chosen.Get())) PlayItem(*move);
        })
        .AddTo(*this);
  }
  BaseBallFistPlayer::PlayerDied.Subscribe([this](BaseBallFistPlayer* p) { PlayerDied(p); })
      .AddTo(*this);
}

// Reads a position past the end as the start of the script without storing the change. With three
// hands, currentMove is 3 after the third bout, and this already answers with hand 0.
BaseBallFistItemType BaseBallFistGameManager::NextRivalMove() const {
  if (rivalMoves.empty()) return Type::Rock;
  const size_t at = currentMove >= 0 && static_cast<size_t>(currentMove) < rivalMoves.size()
                        ? static_cast<size_t>(currentMove)
                        : 0;
  return rivalMoves[at];
}

BaseBallFistMove* BaseBallFistGameManager::Item(Type type) const {
  const size_t i = static_cast<size_t>(type);
  return IsValid(type) && i < items.size() ? items[i].Get() : nullptr;
}

void BaseBallFistGameManager::PlayItem(BaseBallFistMove& newItem) {
  if (!IsPlaying()) return;
  // The wrap is stored here, just before the hand is used, so currentMove may rest one past the
  // end between bouts.
  if (currentMove < 0 || static_cast<size_t>(currentMove) >= rivalMoves.size()) currentMove = 0;
  Type rivalMove = NextRivalMove();
  if (rivalMoves.empty() || !IsValid(rivalMove) || !Item(rivalMove)) {
    // The catalogue and the template's check keep these out; a script made in code may not.
    eng::LogLine(KindName() + ": rival move " + std::to_string(static_cast<int>(rivalMove)) +
                 " at " + std::to_string(currentMove) + " is not a hand; playing Rock");
    rivalMove = Type::Rock;
  }
  // Advanced before the bout starts, so NextRivalMove tells of the following bout from here on.
  ++currentMove;
  ++bouts_;
  if (player) player->SetTrigger(newItem.animName);
  if (BaseBallFistMove* r = Item(rivalMove); r && rival) rival->SetTrigger(r->animName);
  StartCoroutine(Bout(CheckResult(newItem.type, rivalMove), newItem.type, rivalMove));
}

// The three winning pairs are listed and equal hands are handled first, so what remains is a loss:
// Rock against Scissor wins, Paper against Scissor loses.
BaseBallFistGameManager::Result BaseBallFistGameManager::CheckResult(Type playerMove,
                                                                     Type rivalMove) {
  if (playerMove == rivalMove) return Result::Draw;
  const bool wins = (playerMove == Type::Rock && rivalMove == Type::Scissor) ||
                    (playerMove == Type::Paper && rivalMove == Type::Rock) ||
                    (playerMove == Type::Scissor && rivalMove == Type::Paper);
  return wins ? Result::Win : Result::Lose;
}

void BaseBallFistGameManager::ShowHands(bool shown, Type playerMove, Type rivalMove) {
  for (auto [image, move] :
       {std::pair{playerHand.Get(), playerMove}, std::pair{rivalHand.Get(), rivalMove}}) {
    if (!image) continue;
    // The picture's parent is switched when there is one, so that the bubble behind the hand comes
    // and goes with it.
    eng::Transform* holder = image->transform().parent();
    (holder ? holder->gameObject() : image->gameObject()).SetActive(shown);
    if (shown) image->sprite = BaseBallFistHands::Picture(move);
  }
  if (versusText) versusText->SetActive(shown);
}

// The result and both hands are passed by value because the coroutine goes on across its waits
// after PlayItem has returned. The result is decided before the reveal, and the health changes
// only after it.
eng::Coroutine BaseBallFistGameManager::Bout(Result result, Type playerMove, Type rivalMove) {
  if (player) player->Prepare(false);
  if (rival) rival->Prepare(false);
  // The state stays Playing throughout a bout and PlayItem checks nothing else, so the hidden menu
  // is what holds back a second choice.
  if (DefaultSelectMenuGameUI* ui = gameUI.Get()) ui->Hide();
  ShowHands(true, playerMove, rivalMove);
  eng::Audio::Shared().Play("whoosh", 0.6f);
  co_await eng::Wait(REVEAL_SECONDS);

  const char* word = "DRAW!";
  eng::Color colour(1.0f);
  switch (result) {
    case Result::Lose:
      word = "LOSE!";
      colour = eng::Color(0.95f, 0.3f, 0.3f, 1.0f);
      if (player) player->SetTrigger(P::ANGRY);
      if (rival) rival->SetTrigger(P::WIN);
      eng::Audio::Shared().Play("fail", 0.6f);
      if (player) player->TakeDamage();
      break;
    case Result::Win:
      word = "WIN!";
      colour = eng::Color(0.35f, 0.9f, 0.45f, 1.0f);
      if (player) player->SetTrigger(P::WIN);
      if (rival) rival->SetTrigger(P::ANGRY);
      eng::Audio::Shared().Play("slap");
      if (rival) rival->TakeDamage();
      break;
    case Result::Draw:
      if (player) player->SetTrigger(P::SAD);
      if (rival) rival->SetTrigger(P::SAD);
      eng::Audio::Shared().Play("click");
      break;
  }
  if (eng::Text* t = outcomeText.Get()) {
    t->text = word;
    t->color = colour;
    t->gameObject().SetActive(true);
  }
  co_await eng::Wait(OUTCOME_SECONDS);
  // A bout that ended the duel stops here, leaving the last word and hands on screen and the menu
  // hidden.
  if (!IsPlaying()) co_return;
  if (outcomeText) outcomeText->gameObject().SetActive(false);
  ShowHands(false, playerMove, rivalMove);
  if (DefaultSelectMenuGameUI* ui = gameUI.Get()) {
    ui->Show();
    ui->UncheckAll();
  }
  if (player) player->Prepare(true);
  if (rival) rival->Prepare(true);
}

void BaseBallFistGameManager::PlayerDied(BaseBallFistPlayer* diedPlayer) {
  // The subject is shared by all duellists, so a defeat counts only if it belongs to this
  // manager's pair.
  if (diedPlayer != player.Get() && diedPlayer != rival.Get()) return;  // another stage's
  if (player) player->SetDone();
  if (rival) rival->SetDone();
  WinGame(0.0f);
}

void BaseBallFistGameManager::WinGame(float delay) {
  // The sound is played only while no result is set, so a repeated call does not sound it again.
  if (!HasResult()) eng::Audio::Shared().Play("win", 0.8f);
  Win(delay + CLEAR_REPORT_DELAY, delay);
}

}  // namespace mischief::baseballfist
