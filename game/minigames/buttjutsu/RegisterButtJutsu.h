#pragma once

namespace mischief {

// Adds butt jutsu to this build (its stage manager, template and bot under "ButtJutsu").
void RegisterButtJutsu();

}  // namespace mischief
