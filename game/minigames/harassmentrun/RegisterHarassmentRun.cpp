/*
 * Registers the harassment run as a playable kind, tying its stage manager, template builder and
 * autoplay bot together.
 */
#include "game/core/KindKit.h"
#include "game/minigames/harassmentrun/HarassmentRunAutoplay.h"
#include "game/minigames/harassmentrun/HarassmentRunStageManager.h"
#include "game/minigames/harassmentrun/HarassmentRunTemplate.h"

MISCHIEF_KIND(HarassmentRun, harassmentrun::HarassmentRunStageManager,
              &harassmentrun::BuildHarassmentRunTemplate, harassmentrun::HarassmentRunAutoplay);
