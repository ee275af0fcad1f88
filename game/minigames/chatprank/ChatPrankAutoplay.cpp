/*
 * Plays a chat by itself, one tap at a time. Each Step collects the visible reply buttons, waits
 * until they have settled, works out the text of the reply it wants from the graph, and taps the
 * button that carries it. Nothing happens while the finger is down or the game is not playing.
 */
#include "game/minigames/chatprank/ChatPrankAutoplay.h"

#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/minigames/chatprank/ChatPrankGameManager.h"
#include "game/minigames/chatprank/ChatSolver.h"

namespace mischief::chatprank {

void ChatPrankAutoplay::Step(eng::World& world, AutoplayFinger& finger) {
  ChatPrankGameManager* game = ChatPrankGameManager::GetInstance();
  ChatPrankGameUI* ui = game ? game->gameUI.Get() : nullptr;
  DialogueGraph* graph = game ? game->ChatGraph() : nullptr;
  if (!game || !ui || !graph || !game->IsPlaying() || finger.IsDown()) return;
  std::vector<CPAnswerBtn*> buttons;
  for (const auto& b : ui->AnswerList)
    if (b && b->gameObject().activeInHierarchy()) buttons.push_back(b.Get());
  // Only the number of buttons is compared, so a changed count restarts the wait; the tap comes on
  // the 20th step with the same count.
  if (buttons.size() != lastCount_) shownFor_ = 0;
  lastCount_ = buttons.size();
  if (buttons.empty() || ++shownFor_ < SETTLE_FRAMES) return;

  // One button before the conversation has begun: the player's opening line.
  std::string want;
  const DialogueNode* current = graph->Current();
  if (!current) return;
  if (graph->CharacterOf(*current).isPlayer) {
    want = current->text;
  } else {
    // Solved afresh from the current node and flags, so only the plan's first port is used.
    const auto plan = SolveChat(graph->Script(), graph->CurrentIndex(), graph->Flags(), false);
    if (!plan || plan->ports.empty()) return;
    const int target = current->answers[static_cast<size_t>(plan->ports.front())];
    want = graph->Script().nodes[static_cast<size_t>(target)].text;
  }
  world.System<eng::UiSystem>().UpdateLayout();  // where the list has placed the buttons
  for (CPAnswerBtn* b : buttons) {
    if (!b->text || b->text->text != want) continue;
    const eng::RectTransform* r = b->gameObject().GetComponent<eng::RectTransform>();
    finger.Tap(r->ScreenCenter());
    shownFor_ = 0;
    return;
  }
}

}  // namespace mischief::chatprank
