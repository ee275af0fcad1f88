/*
 * Ties the stage manager, template builder and tap bot together under the ButtSlap kind.
 */
#include "game/core/KindKit.h"
#include "game/core/TapAutoplay.h"
#include "game/minigames/buttslap/ButtSlapStageManager.h"
#include "game/minigames/buttslap/ButtSlapTemplate.h"

MISCHIEF_KIND(ButtSlap, buttslap::ButtSlapStageManager, &buttslap::BuildButtSlapTemplate,
              TapAutoplay);
