#pragma once

namespace mischief {

// Adds washing to this build: its stage manager (with the template), the template and its bot
// under "Washing".
void RegisterWashing();

}  // namespace mischief
