#pragma once
#include "CommandLine.h"

namespace mischief {

// Runs the game as the options say: in the window, headless, or to a screenshot. Returns the
// process exit code (2 for bad arguments or content).
int RunGame(const Options& options);

}  // namespace mischief
