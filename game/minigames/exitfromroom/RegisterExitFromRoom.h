#pragma once

namespace mischief {

// Registers the ExitFromRoom kind: its template, its stage manager with the kind registry and its
// bot.
void RegisterExitFromRoom();

}  // namespace mischief
