#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/reactive/Reactive.h"
#include "game/minigames/chatprank/ChatScript.h"

namespace mischief::chatprank {

// A reply as its button shows it; `port` is the answer port it was found on, which a tap
// answers (not its place among the buttons).
struct AnswerBtnInfo {
  std::string text;
  eng::Color color{1.0f};
  bool isRewarded = false;
  int port = 0;
};

// One play of a conversation: where it stands, its flags, and the streams the game listens to.
// Reaching a node that reaches further nodes at once (a message without replies, a branch, an
// event) goes on in a loop, never by recursion.
class DialogueGraph {
 public:
  explicit DialogueGraph(std::shared_ptr<const ChatScript> script);

  eng::Subject<const DialogueNode*> OnNewChat;  // every message reached
  eng::Subject<bool> OnResult;                  // true: won, false: lost
  float seenTime = 0.5f;
  float typingTime = 1.0f;

  const ChatScript& Script() const { return *script_; }
  const DialogueNode* Current() const;
  int CurrentIndex() const { return current_; }
  void Win() { OnResult.OnNext(true); }
  void Lose() { OnResult.OnNext(false); }
  const CharacterInfo& GetPlayer() const;
  const CharacterInfo& GetOther() const;
  const CharacterInfo& CharacterOf(const DialogueNode& chat) const;
  // Back to the start message (not yet shown); the flags are cleared.
  void Restart();
  // Follows reply port i of the current message ("output" when it has no replies); an index
  // past its replies does nothing.
  const DialogueNode* AnswerQuestion(int i);
  // Reaches node `index`: a message becomes current and is published.
  void Trigger(int index);
  std::vector<AnswerBtnInfo> GetAllAnswer(const DialogueNode& chat) const;
  bool FlagSet(const std::string& flag) const { return flags_.count(flag) != 0; }
  const std::set<std::string>& Flags() const { return flags_; }

 private:
  void Reach(int index);
  std::shared_ptr<const ChatScript> script_;
  int current_ = -1;
  std::set<std::string> flags_;
  std::vector<int> pending_;
  bool running_ = false;
};

}  // namespace mischief::chatprank
