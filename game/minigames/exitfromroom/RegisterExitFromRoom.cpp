#include "game/core/KindKit.h"
#include "game/minigames/exitfromroom/ExitFromRoomAutoplay.h"
#include "game/minigames/exitfromroom/ExitFromRoomStageManager.h"
#include "game/minigames/exitfromroom/ExitFromRoomTemplate.h"

// The rooms (assets/exitfromroom/*.json) are read and checked as the kind registers; the
// kind's template is the first room.
MISCHIEF_KIND(ExitFromRoom, exitfromroom::ExitFromRoomStageManager,
              exitfromroom::BuildDefaultRoomStage, exitfromroom::ExitFromRoomAutoplay);
