/*
 * Registers the baseball-fist kind by handing the macro its stage manager, template builder and
 * bot, with CheckTemplate as the setup step.
 */
#include "game/core/KindKit.h"
#include "game/minigames/baseballfist/BaseBallFistAutoplay.h"
#include "game/minigames/baseballfist/BaseBallFistStageManager.h"
#include "game/minigames/baseballfist/BaseBallFistTemplate.h"

MISCHIEF_KIND(BaseBallFist, baseballfist::BaseBallFistStageManager,
              &baseballfist::BuildBaseBallFistTemplate, baseballfist::BaseBallFistAutoplay,
              .setup = &baseballfist::CheckTemplate);
