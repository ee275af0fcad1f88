#include "game/minigames/dighole/RegisterDigHole.h"

namespace mischief {

void RegisterDigHole() {}

}  // namespace mischief
