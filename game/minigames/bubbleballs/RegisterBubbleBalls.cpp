#include "game/core/KindKit.h"
#include "game/minigames/bubbleballs/BubbleBallsAutoplay.h"
#include "game/minigames/bubbleballs/BubbleBallsStageManager.h"

// The boards (assets/bubbleballs/*.json) are read and checked as the kind registers; each stage
// is built from its board, so the kind has no template of its own.
MISCHIEF_KIND(BubbleBalls, bubbleballs::BubbleBallsStageManager, nullptr,
              bubbleballs::BubbleBallsAutoplay);
