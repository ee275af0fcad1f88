/*
 * Registers the graffiti kind with its stage manager, template builder and autoplay bot, and names
 * the art registration as its setup.
 */
#include "game/core/KindKit.h"
#include "game/minigames/graffiti/GraffitiArt.h"
#include "game/minigames/graffiti/GraffitiAutoplay.h"
#include "game/minigames/graffiti/GraffitiStageManager.h"
#include "game/minigames/graffiti/GraffitiTemplate.h"

MISCHIEF_KIND(Graffiti, graffiti::GraffitiStageManager, &graffiti::BuildGraffitiTemplate,
              graffiti::GraffitiAutoplay, .setup = &graffiti::GraffitiArt::Register);
