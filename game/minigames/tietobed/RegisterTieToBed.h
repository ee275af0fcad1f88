#pragma once

namespace mischief {

// Adds tie to bed to this build: its stage manager (with the template) and its bot under
// "TieToBed".
void RegisterTieToBed();

}  // namespace mischief
