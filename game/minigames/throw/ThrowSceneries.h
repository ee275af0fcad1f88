#pragma once

namespace mischief::throwprank {

// The three sceneries a throw stage stands in (STAGE_PATHS): a garden, a beach and a street.
// Each is a template whose root holds a wide ground tagged "Ground" (top at y = 0, with a box
// collider) under the thrower at the origin and the victims' walk around z = 5, with scenery
// behind (toward +z) and to the sides. Registers them in the resources store (idempotent).
void RegisterSceneries();

}  // namespace mischief::throwprank
