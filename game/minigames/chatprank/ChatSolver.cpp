/*
 * Simulates conversations without showing them. RunUntilChoice follows the links that need no
 * reply, and SolveChat runs a breadth-first search over the decisions between those runs, using it
 * to see where a reply ends up.
 */
#include "game/minigames/chatprank/ChatSolver.h"

#include <deque>
#include <map>
#include <utility>

namespace mischief::chatprank {
namespace {
bool IsPlayerLine(const ChatScript& s, int node) {
  const DialogueNode& n = s.nodes[static_cast<size_t>(node)];
  return n.IsChat() && s.characters[static_cast<size_t>(n.character)].isPlayer;
}
// The reply ports of an other person's message that lead to the player's lines.
std::vector<int> ReplyPorts(const ChatScript& s, const DialogueNode& n) {
  std::vector<int> ports;
  for (size_t k = 0; k < n.answers.size(); ++k)
    if (n.answers[k] >= 0 && IsPlayerLine(s, n.answers[k])) ports.push_back(static_cast<int>(k));
  return ports;
}
}  // namespace

ChatRun RunUntilChoice(const ChatScript& script, int node, std::set<std::string>& flags) {
  // Returned unchanged, with waitingAt -1 and neither won nor lost, when a link is negative or the
  // guard runs out. A script of 10 nodes gets at most 41 steps.
  ChatRun run;
  // Runs without a reply are finite in a checked script; the bound keeps a bad one from
  // spinning.
  for (size_t guard = 0; node >= 0 && guard <= script.nodes.size() * 4; ++guard) {
    const DialogueNode& n = script.nodes[static_cast<size_t>(node)];
    switch (n.kind) {
      case DialogueNode::Kind::Chat:
        if (!IsPlayerLine(script, node) && !ReplyPorts(script, n).empty()) {
          run.waitingAt = node;
          return run;
        }
        node = n.answers.empty() ? n.output : n.answers[0];
        break;
      case DialogueNode::Kind::Branch: {
        bool pass = true;
        for (const Condition& c : n.conditions)
          if ((flags.count(c.flag) != 0) != c.isSet) {
            pass = false;
            break;
          }
        node = pass ? n.pass : n.fail;
        break;
      }
      case DialogueNode::Kind::Event:
        for (const EventAction& a : n.trigger) {
          if (a.kind == EventAction::Kind::SetFlag) flags.insert(a.flag);
          if (a.kind == EventAction::Kind::ClearFlag) flags.erase(a.flag);
          if (a.kind == EventAction::Kind::Lose) {
            run.lost = true;
            return run;
          }
        }
        node = n.output;
        break;
      case DialogueNode::Kind::Win:
        run.won = true;
        return run;
    }
  }
  return run;
}

std::optional<ChatPlan> SolveChat(const ChatScript& script, int fromNode,
                                  const std::set<std::string>& flags, bool allowPaid) {
  using State = std::pair<int, std::set<std::string>>;
  struct Step {
    ChatPlan plan;
    State state;
  };
  std::deque<Step> queue{{ChatPlan{}, {fromNode, flags}}};
  // The flags are part of the state because the same message may lead elsewhere under other flags.
  // States are marked when queued, so replies that lead back to a known state are not searched
  // again and the search ends.
  std::map<State, bool> seen{{{fromNode, flags}, true}};
  while (!queue.empty()) {
    Step at = std::move(queue.front());
    queue.pop_front();
    const DialogueNode& n = script.nodes[static_cast<size_t>(at.state.first)];
    for (int port : ReplyPorts(script, n)) {
      const DialogueNode& reply =
          script.nodes[static_cast<size_t>(n.answers[static_cast<size_t>(port)])];
      if (reply.isRewarded && !allowPaid) continue;
      // A copy, since the run changes the flags and the other replies must start from the old
      // ones.
      std::set<std::string> f = at.state.second;
      const ChatRun run = RunUntilChoice(script, n.answers[static_cast<size_t>(port)], f);
      ChatPlan plan = at.plan;
      plan.ports.push_back(port);
      plan.usesPaid = plan.usesPaid || reply.isRewarded;
      // The queue is ordered by number of replies, so the first win found has the fewest. With
      // allowPaid it may use a paid reply even where a longer free way exists.
      if (run.won) return plan;
      if (run.waitingAt < 0) continue;
      State next{run.waitingAt, std::move(f)};
      // emplace copies next into seen, so next can still be moved into the queue.
      if (seen.emplace(next, true).second) queue.push_back({std::move(plan), std::move(next)});
    }
  }
  return std::nullopt;
}

}  // namespace mischief::chatprank
