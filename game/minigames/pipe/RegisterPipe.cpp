#include "game/core/KindKit.h"
#include "game/minigames/pipe/PipeAutoplay.h"
#include "game/minigames/pipe/PipeStageManager.h"

// The levels (assets/pipe/*.json) are read, checked and solved as the kind registers: a bad one
// stops the start with file and field. Each stage is built from its level, so the kind has no
// template of its own.
MISCHIEF_KIND(Pipe, pipe::PipeStageManager, nullptr, pipe::PipeAutoplay);
