#pragma once

namespace mischief {

// Adds smash head to this build (its stage manager, template and bot under "SmashHead").
void RegisterSmashHead();

}  // namespace mischief
