#pragma once

namespace mischief {

// Adds butt slap to this build: its stage manager (with the template) to the kinds the game
// scene creates, the template to the resources store, and its bot under "ButtSlap". Calling
// it again replaces the earlier registration.
void RegisterButtSlap();

}  // namespace mischief
