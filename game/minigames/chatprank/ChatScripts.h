#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/minigames/chatprank/ChatScript.h"

namespace mischief::chatprank {

// The shipped conversations, read and checked when the kind registers (a bad one stops the
// start naming file, node and field), by name: "chat/<file name>".
namespace ChatScripts {
inline constexpr const char* PREFIX = "chat/";
void LoadFolder(const std::string& dir);
void Add(const std::string& name, std::shared_ptr<const ChatScript> script);
std::shared_ptr<const ChatScript> Find(const std::string& name);
std::vector<std::string> Names();
}  // namespace ChatScripts

}  // namespace mischief::chatprank
