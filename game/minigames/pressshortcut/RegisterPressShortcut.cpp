/*
 * Ties the PressShortcut kind to its stage manager, the function that builds its template and its
 * autoplay strategy.
 */
#include "game/core/KindKit.h"
#include "game/minigames/pressshortcut/PressShortcutAutoplay.h"
#include "game/minigames/pressshortcut/PressShortcutStageManager.h"
#include "game/minigames/pressshortcut/PressShortcutTemplate.h"

MISCHIEF_KIND(PressShortcut, pressshortcut::PressShortcutStageManager,
              &pressshortcut::BuildPressShortcutTemplate, pressshortcut::PressShortcutAutoplay);
