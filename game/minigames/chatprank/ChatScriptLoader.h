#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "game/minigames/chatprank/ChatScript.h"

namespace mischief::chatprank {

// Reads and checks a conversation; throws DataError naming the file, the node and the field.
//
// Format (JSON; unknown fields are errors):
//   {
//     "characters": [{"name": "mia", "displayName": "Mia", "isPlayer": false,
//                     "color": [r, g, b, a], "avatar": AVATAR}, ...],
//     "seenTime": 0.5, "typingTime": 1.0,                         (optional, seconds > 0)
//     "nodes": [NODE, ...]                                         (in a fixed order)
//   }
//   NODE = {"id": "hi", "type": "chat", "from": "mia", "text": "...",
//           "buttonColor": [r, g, b, a], "isRewarded": false, "links": {PORT: "id", ...}}
//        | {"id": ..., "type": "branch", "conditions": [{"flag": "gift", "isSet": true}],
//           "links": {"pass": "id", "fail": "id"}}
//        | {"id": ..., "type": "event", "trigger": ["lose" | {"set": "flag"} | {"clear": "flag"}],
//           "links": {"output": "id"}}
//        | {"id": ..., "type": "win"}
//   A message's ports are "answers 0", "answers 1", ... (its replies, in port order) or
//   "output"; one node per port. AVATAR = {"skin": [r, g, b, a], "hair": [r, g, b, a],
//   "style": "short" | "long" | "bun" | "spiky" | "bald"} (optional; a plain face otherwise).
//
// Checked besides the shapes: a start message (the first message no port leads to), a player
// and another person; replies lead to the player's lines and follow the other person's; after
// the player's line comes the other person's line, a branch, an event or the win; no node
// leads nowhere; no loop runs without a reply; and the win can be reached without a paid reply.
std::shared_ptr<ChatScript> LoadChatScript(const std::string& file, std::string_view text);
std::shared_ptr<ChatScript> LoadChatScriptFile(const std::string& path);

}  // namespace mischief::chatprank
