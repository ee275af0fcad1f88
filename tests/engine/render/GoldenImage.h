#pragma once
#include <string>

#include "engine/render/PixelImage.h"

namespace eng::test {

// Compares an image with golden/<name>.png: a pixel differs when any channel is off by more
// than `tolerance`; the check fails when more than `maxBadFraction` of pixels differ. A failure
// writes <name>.actual.png and <name>.diff.png next to the test binary and names them in the
// returned message. With MISCHIEF_UPDATE_GOLDEN=1 the golden is rewritten instead.
// Returns an empty string on success.
std::string CompareWithGolden(const std::string& name, const PixelImage& actual, int tolerance = 3,
                              double maxBadFraction = 0.02);

}  // namespace eng::test
