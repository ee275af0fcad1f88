/*
 * Ties the smash head stage manager, template builder and bot together under the kind name
 * SmashHead.
 */
#include "game/core/KindKit.h"
#include "game/minigames/smashhead/SmashHeadAutoplay.h"
#include "game/minigames/smashhead/SmashHeadStageManager.h"
#include "game/minigames/smashhead/SmashHeadTemplate.h"

MISCHIEF_KIND(SmashHead, smashhead::SmashHeadStageManager, &smashhead::BuildSmashHeadTemplate,
              smashhead::SmashHeadAutoplay);
