/*
 * Ties the shuffle stage manager, template builder and bot together under the kind name Shuffle.
 */
#include "game/core/KindKit.h"
#include "game/minigames/shuffle/ShuffleAutoplay.h"
#include "game/minigames/shuffle/ShuffleStageManager.h"
#include "game/minigames/shuffle/ShuffleTemplate.h"

MISCHIEF_KIND(Shuffle, shuffle::ShuffleStageManager, &shuffle::BuildShuffleTemplate,
              shuffle::ShuffleAutoplay);
