#include "game/minigames/printer/RegisterPrinter.h"

namespace mischief {

void RegisterPrinter() {}

}  // namespace mischief
