#pragma once

namespace mischief {

// Registers the emoji-puzzle kind: its pictures, template, stage manager and bot.
void RegisterEmojiPuzzle();

}  // namespace mischief
