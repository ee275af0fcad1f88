#include "game/minigames/exitfromroom/RegisterExitFromRoom.h"

namespace mischief {

void RegisterExitFromRoom() {}

}  // namespace mischief
