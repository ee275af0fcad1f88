/*
 * One macro use binds the stage manager, template builder and bot to the WindowClean kind of
 * stage.
 */
#include "game/core/KindKit.h"
#include "game/minigames/windowclean/WindowCleanAutoplay.h"
#include "game/minigames/windowclean/WindowCleanStageManager.h"
#include "game/minigames/windowclean/WindowCleanTemplate.h"

MISCHIEF_KIND(WindowClean, windowclean::WindowCleanStageManager,
              &windowclean::BuildWindowCleanTemplate, windowclean::WindowCleanAutoplay);
