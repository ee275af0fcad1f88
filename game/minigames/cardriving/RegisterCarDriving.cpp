/*
 * Ties the stage manager, template builder and this kind's own lane-choosing bot together under
 * the CarDriving kind.
 */
#include "game/core/KindKit.h"
#include "game/minigames/cardriving/CarDrivingAutoplay.h"
#include "game/minigames/cardriving/CarDrivingStageManager.h"
#include "game/minigames/cardriving/CarDrivingTemplate.h"

MISCHIEF_KIND(CarDriving, cardriving::CarDrivingStageManager, &cardriving::BuildCarDrivingTemplate,
              cardriving::CarDrivingAutoplay);
