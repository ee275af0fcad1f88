#include "game/core/KindKit.h"
#include "game/minigames/pullthepin/PullThePinAutoplay.h"
#include "game/minigames/pullthepin/PullThePinStageManager.h"

// The boards (assets/pullthepin/*.json) are read and checked as the kind registers; each stage
// is built from its board, so the kind has no template of its own.
MISCHIEF_KIND(PullThePin, pullthepin::PullThePinStageManager, nullptr,
              pullthepin::PullThePinAutoplay);
