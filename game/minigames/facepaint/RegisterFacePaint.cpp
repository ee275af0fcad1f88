/*
 * Binds the face paint stage manager, its template builder and its autoplay bot to the FacePaint
 * kind.
 */
#include "game/core/KindKit.h"
#include "game/minigames/facepaint/FacePaintAutoplay.h"
#include "game/minigames/facepaint/FacePaintStageManager.h"
#include "game/minigames/facepaint/FacePaintTemplate.h"

MISCHIEF_KIND(FacePaint, facepaint::FacePaintStageManager, &facepaint::BuildFacePaintTemplate,
              facepaint::FacePaintAutoplay);
