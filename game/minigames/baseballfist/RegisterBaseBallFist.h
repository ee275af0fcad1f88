#pragma once

namespace mischief {

// Adds baseball fist to this build (its stage manager, template and bot under "BaseBallFist");
// the template's own rival script is checked first.
void RegisterBaseBallFist();

}  // namespace mischief
