#include "game/core/KindKit.h"
#include "game/minigames/buttslap/ButtSlapAutoplay.h"
#include "game/minigames/buttslap/ButtSlapStageManager.h"
#include "game/minigames/buttslap/ButtSlapTemplate.h"

MISCHIEF_KIND(ButtSlap, buttslap::ButtSlapStageManager, &buttslap::BuildButtSlapTemplate,
              buttslap::ButtSlapAutoplay);
