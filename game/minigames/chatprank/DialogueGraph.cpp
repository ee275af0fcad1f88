/*
 * Plays one conversation over a shared, unchanging script, keeping just the position, the flags
 * and a queue of nodes to reach. AnswerQuestion picks a link and gives it to Trigger, which drains
 * the queue through Reach; branches and events queue their successor there, while a message is
 * published and waits for the next answer.
 */
#include "game/minigames/chatprank/DialogueGraph.h"

namespace mischief::chatprank {

// The times are declared before script_ and so initialised first, while the parameter has not yet
// been moved from. The script must not be null.
DialogueGraph::DialogueGraph(std::shared_ptr<const ChatScript> script)
    : seenTime(script->seenTime), typingTime(script->typingTime), script_(std::move(script)) {}

const DialogueNode* DialogueGraph::Current() const {
  return current_ >= 0 ? &script_->nodes[static_cast<size_t>(current_)] : nullptr;
}

const CharacterInfo& DialogueGraph::GetPlayer() const {
  return script_->characters[static_cast<size_t>(script_->player)];
}

const CharacterInfo& DialogueGraph::GetOther() const {
  return script_->characters[static_cast<size_t>(script_->other)];
}

const CharacterInfo& DialogueGraph::CharacterOf(const DialogueNode& chat) const {
  return script_->characters[static_cast<size_t>(chat.character)];
}

void DialogueGraph::Restart() {
  current_ = script_->start;
  flags_.clear();
  pending_.clear();
}

const DialogueNode* DialogueGraph::AnswerQuestion(int i) {
  const DialogueNode* chat = Current();
  if (!chat) return nullptr;
  int next = -1;
  // Without replies the index is ignored and the output is followed. The result is the latest
  // message reached; when called from a handler during Trigger, the node is only queued and the
  // old message comes back.
  if (chat->answers.empty())
    next = chat->output;
  else if (i >= 0 && static_cast<size_t>(i) < chat->answers.size())
    next = chat->answers[static_cast<size_t>(i)];
  if (next >= 0) Trigger(next);
  return Current();
}

void DialogueGraph::Trigger(int index) {
  pending_.push_back(index);
  // A handler of OnNewChat may answer at once and get here again. Its node joins the queue and is
  // reached after the current Reach returns, so calls do not nest.
  if (running_) return;  // the loop below takes it
  running_ = true;
  while (!pending_.empty()) {
    const int n = pending_.front();
    pending_.erase(pending_.begin());
    Reach(n);
  }
  running_ = false;
}

void DialogueGraph::Reach(int index) {
  if (index < 0 || static_cast<size_t>(index) >= script_->nodes.size()) return;
  const DialogueNode& node = script_->nodes[static_cast<size_t>(index)];
  switch (node.kind) {
    case DialogueNode::Kind::Chat:
      // Set before publishing, so a handler that calls Current or AnswerQuestion works on the new
      // message.
      current_ = index;
      OnNewChat.OnNext(&node);
      break;
    case DialogueNode::Kind::Branch: {
      // Stops at the first condition that fails.
      bool pass = true;
      for (const Condition& c : node.conditions)
        if (FlagSet(c.flag) != c.isSet) {
          pass = false;
          break;
        }
      const int next = pass ? node.pass : node.fail;
      if (next >= 0) pending_.push_back(next);
      break;
    }
    case DialogueNode::Kind::Event:
      for (const EventAction& a : node.trigger) {
        if (a.kind == EventAction::Kind::SetFlag) flags_.insert(a.flag);
        if (a.kind == EventAction::Kind::ClearFlag) flags_.erase(a.flag);
        if (a.kind == EventAction::Kind::Lose) Lose();
      }
      if (node.output >= 0) pending_.push_back(node.output);
      break;
    case DialogueNode::Kind::Win:
      Win();
      break;
  }
}

std::vector<AnswerBtnInfo> DialogueGraph::GetAllAnswer(const DialogueNode& chat) const {
  std::vector<AnswerBtnInfo> out;
  auto add = [&](int target, int port) {
    if (target < 0) return;
    const DialogueNode& n = script_->nodes[static_cast<size_t>(target)];
    // Only the player's own lines are replies: another line of the other person's is not.
    if (n.IsChat() && CharacterOf(n).isPlayer)
      out.push_back({n.text, n.buttonColor, n.isRewarded, port});
  };
  // Port 0 stands for the output here, which AnswerQuestion follows for any index. With replies,
  // the port is the place in answers, even if an earlier target was skipped.
  if (chat.answers.empty())
    add(chat.output, 0);
  else
    for (size_t k = 0; k < chat.answers.size(); ++k) add(chat.answers[k], static_cast<int>(k));
  return out;
}

}  // namespace mischief::chatprank
