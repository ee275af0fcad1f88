#pragma once

namespace mischief {

// Adds window clean to this build: its stage manager (with the template), the template and its
// bot under "WindowClean".
void RegisterWindowClean();

}  // namespace mischief
