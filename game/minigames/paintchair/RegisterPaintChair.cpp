/*
 * Hands MISCHIEF_KIND the stage manager, the template's build function and the bot that belong to
 * PaintChair.
 */
#include "game/core/KindKit.h"
#include "game/minigames/paintchair/PaintChairAutoplay.h"
#include "game/minigames/paintchair/PaintChairStageManager.h"
#include "game/minigames/paintchair/PaintChairTemplate.h"

MISCHIEF_KIND(PaintChair, paintchair::PaintChairStageManager, &paintchair::BuildPaintChairTemplate,
              paintchair::PaintChairAutoplay);
