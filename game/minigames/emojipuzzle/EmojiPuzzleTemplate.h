#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::emojipuzzle {

// Builds the emoji-puzzle stage: a camera over a plain backdrop and a board canvas (below the
// level's HUD) with its own touch area, a rounded panel, the lines' layer and the two columns,
// wired into an EmojiPuzzleGameManager on the returned root.
eng::GameObject& BuildEmojiPuzzleTemplate();

}  // namespace mischief::emojipuzzle
