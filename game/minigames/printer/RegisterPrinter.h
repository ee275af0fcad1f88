#pragma once

namespace mischief {

// Registers the Printer kind: its template, its stage manager with the kind registry and its bot.
void RegisterPrinter();

}  // namespace mischief
