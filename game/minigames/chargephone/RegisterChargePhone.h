#pragma once

namespace mischief {

// Adds charge phone to this build: its stage manager (with the template), its layouts and its
// bot under "ChargePhone".
void RegisterChargePhone();

}  // namespace mischief
