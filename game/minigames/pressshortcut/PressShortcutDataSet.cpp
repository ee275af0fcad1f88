/*
 * Checks a stage's shortcut by splitting it with the same ParseShortcut the manager uses, so names
 * are tested in the form later compared with keyId.
 */
#include "game/minigames/pressshortcut/PressShortcutDataSet.h"

#include "game/minigames/pressshortcut/KeyboardLayout.h"
#include "game/minigames/pressshortcut/ShortcutText.h"

namespace mischief::pressshortcut {

void PressShortcutDataSet::Check(const Where& w) const {
  const Where at = w.At("shortcut");
  const std::vector<std::string> keys = ParseShortcut(shortcut);
  for (const std::string& k : keys) {
    // An empty shortcut parses to one empty part, so it is reported here too.
    if (k.empty()) at.Fail("an empty key name in \"" + shortcut + "\"");
    if (!IsKeyId(k)) at.Fail("no key \"" + k + "\" on the keyboard");
  }
  if (static_cast<int>(keys.size()) > HAND_FINGERS)
    at.Fail(std::to_string(keys.size()) + " keys but the hand has " + std::to_string(HAND_FINGERS) +
            " fingers");
}

}  // namespace mischief::pressshortcut
