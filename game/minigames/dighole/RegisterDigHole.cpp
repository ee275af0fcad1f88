/*
 * Ties the DigHole kind to its stage manager, template builder and bot, with the item registration
 * as setup.
 */
#include "game/core/KindKit.h"
#include "game/minigames/dighole/DigHoleAutoplay.h"
#include "game/minigames/dighole/DigHoleItems.h"
#include "game/minigames/dighole/DigHoleStageManager.h"
#include "game/minigames/dighole/DigHoleTemplate.h"

MISCHIEF_KIND(DigHole, dighole::DigHoleStageManager, &dighole::BuildDigHoleTemplate,
              dighole::DigHoleAutoplay, .setup = &dighole::DigHoleItems::Register);
