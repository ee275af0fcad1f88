#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/minigames/chatprank/ChatScript.h"

namespace mischief::chatprank {

// Plays a conversation in the head: from a message waiting for a reply (with the flags set so
// far), the replies that reach the win in the fewest taps. The runs between decisions are
// followed as the game follows them.
struct ChatPlan {
  std::vector<int> ports;  // the reply to take at each decision, in order
  bool usesPaid = false;
};

std::optional<ChatPlan> SolveChat(const ChatScript& script, int fromNode,
                                  const std::set<std::string>& flags, bool allowPaid);

// Where a conversation goes by itself from `node` until it needs a reply or ends: the message
// waiting for a reply, or -1 with `won` / `lost` set. Flags change on the way.
struct ChatRun {
  int waitingAt = -1;
  bool won = false;
  bool lost = false;
};
ChatRun RunUntilChoice(const ChatScript& script, int node, std::set<std::string>& flags);

}  // namespace mischief::chatprank
