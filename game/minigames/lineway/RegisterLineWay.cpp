#include "game/core/KindKit.h"
#include "game/minigames/lineway/LineWayAutoplay.h"
#include "game/minigames/lineway/LineWayStageManager.h"

// The levels (assets/lineway/*.json) are read, checked and solved as the kind registers: a bad
// one stops the start with file and field. Each stage is built from its level, so the kind has
// no template of its own.
MISCHIEF_KIND(LineWay, lineway::LineWayStageManager, nullptr, lineway::LineWayAutoplay);
