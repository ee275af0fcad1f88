/*
 * Registers the tie-to-bed kind, joining its stage manager, template builder and bot under one
 * name.
 */
#include "game/core/KindKit.h"
#include "game/minigames/tietobed/TieToBedAutoplay.h"
#include "game/minigames/tietobed/TieToBedStageManager.h"
#include "game/minigames/tietobed/TieToBedTemplate.h"

MISCHIEF_KIND(TieToBed, tietobed::TieToBedStageManager, &tietobed::BuildTieToBedTemplate,
              tietobed::TieToBedAutoplay);
