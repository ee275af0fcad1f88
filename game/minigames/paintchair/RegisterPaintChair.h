#pragma once

namespace mischief {

// Adds paint chair to this build: its stage manager (with the template), the template and its
// bot under "PaintChair".
void RegisterPaintChair();

}  // namespace mischief
