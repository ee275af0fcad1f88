#pragma once
#include <memory>

#include "engine/reactive/Reactive.h"
#include "game/core/BaseGameManager.h"
#include "game/minigames/chatprank/ChatPrankDataSet.h"
#include "game/minigames/chatprank/ChatPrankGameUI.h"
#include "game/minigames/chatprank/DialogueGraph.h"

namespace mischief::chatprank {

// The fake messenger: runs one conversation, shows its messages, offers the replies and ends
// when the conversation reaches its win or a loss.
class ChatPrankGameManager final : public BaseGameManager {
 public:
  static constexpr float RESULT_DELAY = 0.5f;

  eng::Ref<ChatPrankGameUI> gameUI;
  std::shared_ptr<const ChatScript> defaultScript;  // the template's own conversation

  static ChatPrankGameManager* GetInstance();
  void Init(const ChatPrankDataSet& data);
  DialogueGraph* ChatGraph() { return chatGraph_.get(); }
  void SetChatGraph(std::shared_ptr<const ChatScript> script);
  void Answer(int index);
  void WinGame(float delay) { Win(delay, NO_CONFETTI); }
  void LoseGame(float delay) { Lose(delay); }

 protected:
  void Awake() override;
  eng::Coroutine DelayStartGame() override;

 private:
  void NewChat(const DialogueNode& chat);
  eng::Coroutine ReplySequence();
  std::unique_ptr<DialogueGraph> chatGraph_;
};

}  // namespace mischief::chatprank
