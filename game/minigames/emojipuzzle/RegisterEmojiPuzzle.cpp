/*
 * Registers the emoji puzzle by giving MISCHIEF_KIND its stage manager, template builder and
 * autoplay, with EmojiPictures::Register as the setup step.
 */
#include "game/content/EmojiPictures.h"
#include "game/core/KindKit.h"
#include "game/minigames/emojipuzzle/EmojiPuzzleAutoplay.h"
#include "game/minigames/emojipuzzle/EmojiPuzzleStageManager.h"
#include "game/minigames/emojipuzzle/EmojiPuzzleTemplate.h"

MISCHIEF_KIND(EmojiPuzzle, emojipuzzle::EmojiPuzzleStageManager,
              &emojipuzzle::BuildEmojiPuzzleTemplate, emojipuzzle::EmojiPuzzleAutoplay,
              .setup = &EmojiPictures::Register);
