/*
 * Registers the MakeCoffee kind with one macro that ties together its stage manager, template
 * builder and bot.
 */
#include "game/core/KindKit.h"
#include "game/minigames/makecoffee/MakeCoffeeAutoplay.h"
#include "game/minigames/makecoffee/MakeCoffeeStageManager.h"
#include "game/minigames/makecoffee/MakeCoffeeTemplate.h"

MISCHIEF_KIND(MakeCoffee, makecoffee::MakeCoffeeStageManager, &makecoffee::BuildMakeCoffeeTemplate,
              makecoffee::MakeCoffeeAutoplay);
