#pragma once

namespace mischief {

// Adds clown make-up to this build: its stage manager (with the template), the template and its
// bot under "ClownMakeUp".
void RegisterClownMakeUp();

}  // namespace mischief
