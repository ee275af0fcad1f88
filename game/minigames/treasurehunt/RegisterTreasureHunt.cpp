/*
 * Joins the stage manager, template builder and bot into one kind; its setup step registers the
 * character templates that stage data refers to by name.
 */
#include "game/core/KindKit.h"
#include "game/minigames/treasurehunt/TreasureHuntAutoplay.h"
#include "game/minigames/treasurehunt/TreasureHuntStageManager.h"
#include "game/minigames/treasurehunt/TreasureHuntTargets.h"
#include "game/minigames/treasurehunt/TreasureHuntTemplate.h"

MISCHIEF_KIND(TreasureHunt, treasurehunt::TreasureHuntStageManager,
              &treasurehunt::BuildTreasureHuntTemplate, treasurehunt::TreasureHuntAutoplay,
              .setup = &treasurehunt::TreasureHuntTargets::Register);
