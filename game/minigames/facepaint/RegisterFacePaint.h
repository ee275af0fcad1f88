#pragma once

namespace mischief {

// Adds face paint to this build: its stage manager (with the template), the template and its
// bot under "FacePaint".
void RegisterFacePaint();

}  // namespace mischief
