/*
 * Registers prank coffee as a playable kind by tying together its stage manager, the function that
 * builds its template and its autoplay bot.
 */
#include "game/core/KindKit.h"
#include "game/minigames/prankcoffee/PrankCoffeeAutoplay.h"
#include "game/minigames/prankcoffee/PrankCoffeeStageManager.h"
#include "game/minigames/prankcoffee/PrankCoffeeTemplate.h"

MISCHIEF_KIND(PrankCoffee, prankcoffee::PrankCoffeeStageManager,
              &prankcoffee::BuildPrankCoffeeTemplate, prankcoffee::PrankCoffeeAutoplay);
