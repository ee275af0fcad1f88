#pragma once

namespace mischief {

// Adds the throw prank to this build: its stage manager (with the template) to the kinds the
// game scene creates, the template and its sceneries to the resources store, and its bot under
// "Throw". Calling it again replaces the earlier registration.
void RegisterThrow();

}  // namespace mischief
