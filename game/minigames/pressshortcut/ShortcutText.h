#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace mischief::pressshortcut {

// A shortcut as written ("Ctrl + Alt + Z"): lower-cased, every white space removed, split at
// "+". Empty parts stay in the list ("ctrl++s" gives "ctrl", "", "s").
std::vector<std::string> ParseShortcut(std::string_view raw);
// The key names joined with "+", as the instruction shows them.
std::string JoinShortcut(const std::vector<std::string>& keys);

}  // namespace mischief::pressshortcut
