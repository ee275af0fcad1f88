/*
 * Hooks the match-3D kind into the game with one macro, which also names prop registration as its
 * setup.
 */
#include "game/core/KindKit.h"
#include "game/minigames/match3d/Match3DAutoplay.h"
#include "game/minigames/match3d/Match3DProps.h"
#include "game/minigames/match3d/Match3DStageManager.h"
#include "game/minigames/match3d/Match3DTemplate.h"

MISCHIEF_KIND(Match3D, match3d::Match3DStageManager, &match3d::BuildMatch3DTemplate,
              match3d::Match3DAutoplay, .setup = &match3d::Match3DProps::Register);
