/*
 * Registers the throw prank's manager, template builder, bot and scenery setup as one kind through
 * a single macro.
 */
#include "game/minigames/throw/RegisterThrow.h"

#include "game/core/KindKit.h"
#include "game/minigames/throw/ThrowAutoplay.h"
#include "game/minigames/throw/ThrowSceneries.h"
#include "game/minigames/throw/ThrowStageManager.h"
#include "game/minigames/throw/ThrowTemplate.h"

MISCHIEF_KIND(Throw, throwprank::ThrowStageManager, &throwprank::BuildThrowTemplate,
              throwprank::ThrowAutoplay, .setup = &throwprank::RegisterSceneries);
