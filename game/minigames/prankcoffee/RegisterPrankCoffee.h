#pragma once

namespace mischief {

// Adds prank coffee to this build: its stage manager (with the template), the template in the
// resources store, and its bot under "PrankCoffee".
void RegisterPrankCoffee();

}  // namespace mischief
