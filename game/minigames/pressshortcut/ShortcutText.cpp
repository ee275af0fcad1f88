/*
 * Turns shortcut text into key names and back; parsing then joining "Ctrl + S" gives "ctrl+s".
 */
#include "game/minigames/pressshortcut/ShortcutText.h"

#include <cctype>

namespace mischief::pressshortcut {

std::vector<std::string> ParseShortcut(std::string_view raw) {
  std::string clean;
  for (char c : raw)
    if (!std::isspace(static_cast<unsigned char>(c)))
      clean += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Starts with one empty part so back() is valid from the first character; empty text therefore
  // yields one empty name, not an empty list.
  std::vector<std::string> parts(1);
  for (char c : clean) {
    if (c == '+')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

std::string JoinShortcut(const std::vector<std::string>& keys) {
  std::string out;
  for (size_t i = 0; i < keys.size(); ++i) out += (i ? "+" : "") + keys[i];
  return out;
}

}  // namespace mischief::pressshortcut
