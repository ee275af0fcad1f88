/*
 * Hands the kind's stage manager, template function and tap bot to one registration macro.
 */
#include "game/core/KindKit.h"
#include "game/core/TapAutoplay.h"
#include "game/minigames/buttjutsu/ButtJutsuStageManager.h"
#include "game/minigames/buttjutsu/ButtJutsuTemplate.h"

MISCHIEF_KIND(ButtJutsu, buttjutsu::ButtJutsuStageManager, &buttjutsu::BuildButtJutsuTemplate,
              TapAutoplay);
