#pragma once

namespace mischief {

// Adds treasure hunt to this build: its stage manager (with the template), the characters' and
// the template's entries in the resources store and its bot under "TreasureHunt".
void RegisterTreasureHunt();

}  // namespace mischief
