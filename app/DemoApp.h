#pragma once
#include <string>

namespace mischief {

// The engine's test scene (lit primitives, particles, a UI panel with a button), in the window
// or rendered to a PNG.
int RunDemo(const std::string& screenshotFile);

}  // namespace mischief
