#pragma once

namespace mischief {

// Registers the DigHole kind: its template, its stage manager with the kind registry and its bot.
void RegisterDigHole();

}  // namespace mischief
