#pragma once

namespace mischief {

// Adds make coffee to this build: its stage manager (with the template and the levels under
// assets/makecoffee/), the template in the resources store, and its bot under "MakeCoffee".
void RegisterMakeCoffee();

}  // namespace mischief
