/*
 * Registers the RunAway kind with its stage manager, stage template builder and autoplay.
 */
#include "game/core/KindKit.h"
#include "game/minigames/runaway/RunAwayAutoplay.h"
#include "game/minigames/runaway/RunAwayTemplate.h"
#include "game/minigames/runaway/RunGameStageManager.h"

MISCHIEF_KIND(RunAway, runaway::RunGameStageManager, &runaway::BuildRunAwayTemplate,
              runaway::RunAwayAutoplay);
