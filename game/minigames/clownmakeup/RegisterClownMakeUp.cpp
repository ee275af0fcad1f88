/*
 * Binds the stage manager type, the template builder and the autoplay type to one kind in a single
 * macro call.
 */
#include "game/core/KindKit.h"
#include "game/minigames/clownmakeup/ClownMakeUpAutoplay.h"
#include "game/minigames/clownmakeup/ClownMakeUpStageManager.h"
#include "game/minigames/clownmakeup/ClownMakeUpTemplate.h"

MISCHIEF_KIND(ClownMakeUp, clownmakeup::ClownMakeUpStageManager,
              &clownmakeup::BuildClownMakeUpTemplate, clownmakeup::ClownMakeUpAutoplay);
