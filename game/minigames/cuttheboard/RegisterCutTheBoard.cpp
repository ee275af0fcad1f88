#include "game/core/KindKit.h"
#include "game/minigames/cuttheboard/CutTheBoardAutoplay.h"
#include "game/minigames/cuttheboard/CutTheBoardStageManager.h"
#include "game/toolkit/FixedLayers.h"

// The levels (assets/cuttheboard/*.json) are read and checked as the kind registers: a bad one
// stops the start with file and field. Each stage is built from its level, so the kind has no
// template of its own.
MISCHIEF_KIND(CutTheBoard, cuttheboard::CutTheBoardStageManager, nullptr,
              cuttheboard::CutTheBoardAutoplay, .setup = &FixedLayers::Register);
