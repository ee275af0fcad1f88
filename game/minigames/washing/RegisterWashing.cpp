/*
 * Ties washing's stage manager, template builder and bot to the one kind name, Washing.
 */
#include "game/core/KindKit.h"
#include "game/minigames/washing/WashingAutoplay.h"
#include "game/minigames/washing/WashingStageManager.h"
#include "game/minigames/washing/WashingTemplate.h"

MISCHIEF_KIND(Washing, washing::WashingStageManager, &washing::BuildWashingTemplate,
              washing::WashingAutoplay);
