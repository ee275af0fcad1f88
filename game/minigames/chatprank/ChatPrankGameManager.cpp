#include "game/minigames/chatprank/ChatPrankGameManager.h"

#include "engine/audio/Audio.h"
#include "game/minigames/chatprank/ChatScripts.h"

namespace mischief::chatprank {

ChatPrankGameManager* ChatPrankGameManager::GetInstance() {
  return dynamic_cast<ChatPrankGameManager*>(BaseGameManager::Instance());
}

void ChatPrankGameManager::Awake() {
  BaseGameManager::Awake();
  StartGame();
}

void ChatPrankGameManager::Init(const ChatPrankDataSet& data) {
  if (data.chatGraphData.IsSet())
    if (auto script = ChatScripts::Find(data.chatGraphData.path)) SetChatGraph(script);
}

void ChatPrankGameManager::SetChatGraph(std::shared_ptr<const ChatScript> script) {
  chatGraph_ = script ? std::make_unique<DialogueGraph>(std::move(script)) : nullptr;
}

void ChatPrankGameManager::Answer(int index) {
  if (chatGraph_) chatGraph_->AnswerQuestion(index);
}

eng::Coroutine ChatPrankGameManager::DelayStartGame() {
  co_await eng::NextFrame();
  if (!chatGraph_ && defaultScript) SetChatGraph(defaultScript);
  DialogueGraph* graph = chatGraph_.get();
  ChatPrankGameUI* ui = gameUI.Get();
  if (!graph || !ui) co_return;
  ui->chatGraph = graph;
  graph->Restart();
  graph->OnNewChat.Subscribe([this](const DialogueNode* chat) { NewChat(*chat); }).AddTo(*this);
  // The result is listened to before the first message goes out, so a conversation that ends
  // without a single choice still reports.
  graph->OnResult
      .Subscribe([this](bool won) {
        if (won) {
          eng::Audio::Shared().Play("win");
          WinGame(RESULT_DELAY);
        } else {
          eng::Audio::Shared().Play("fail");
          LoseGame(RESULT_DELAY);
        }
      })
      .AddTo(*this);
  ui->SetOtherPlayer(graph->GetOther());
  SetGameState(GameState::Playing);
  const DialogueNode* start = graph->Current();
  const int startIndex = graph->Script().start;
  if (start && graph->CharacterOf(*start).isPlayer) {
    // The player sends the first line by tapping it.
    AnswerBtnInfo info{start->text, start->buttonColor, start->isRewarded, 0};
    ui->CreateAnswerWithCallback(info, [graph, startIndex] { graph->Trigger(startIndex); });
  } else {
    graph->Trigger(startIndex);
  }
}

void ChatPrankGameManager::NewChat(const DialogueNode& chat) {
  ChatPrankGameUI* ui = gameUI.Get();
  DialogueGraph* graph = chatGraph_.get();
  if (!ui || !graph || HasResult()) return;
  ui->CreateChat(chat);
  eng::Audio::Shared().Play("pop");
  if (!graph->CharacterOf(chat).isPlayer) {
    const std::vector<AnswerBtnInfo> replies = graph->GetAllAnswer(chat);
    if (!replies.empty()) {
      ui->CreateTime();
      ui->CreateAnswer(replies);  // the conversation waits for the player's choice
    } else {
      graph->AnswerQuestion(0);  // moves on at once, in the graph's loop
    }
    return;
  }
  // The player's line: the other person answers after "seen" and typing, unless the line leads
  // straight to what is not a message (a branch, an event, the win).
  const int next = chat.output;
  if (next < 0 || !graph->Script().nodes[static_cast<size_t>(next)].IsChat()) {
    graph->AnswerQuestion(0);
    return;
  }
  ui->ClearAnswer();
  StartCoroutine(ReplySequence());
}

eng::Coroutine ChatPrankGameManager::ReplySequence() {
  ChatPrankGameUI* ui = gameUI.Get();
  DialogueGraph* graph = chatGraph_.get();
  ui->CreateTime();
  co_await eng::Wait(ChatPrankGameUI::SEEN_AFTER);
  ui->CreateSeen();
  co_await eng::Wait(graph->seenTime);
  ui->ShowTypingTab(true);
  co_await eng::Wait(graph->typingTime);
  ui->ShowTypingTab(false);
  graph->AnswerQuestion(0);
}

}  // namespace mischief::chatprank
