#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/emojipuzzle/EmojiPuzzleDataSet.h"
#include "game/minigames/emojipuzzle/EmojiPuzzleGameManager.h"

namespace mischief::emojipuzzle {

// Creates each emoji-puzzle stage: a copy of the kind's template, initialised with the entry's
// DataSet. A second one stays alive but unregistered.
class EmojiPuzzleStageManager final
    : public KindStageManager<EmojiPuzzleStageManager, StageType::EmojiPuzzle,
                              EmojiPuzzleGameManager, EmojiPuzzleDataSet> {
 public:
  static constexpr bool DUPLICATE_STAYS = true;
};

}  // namespace mischief::emojipuzzle
