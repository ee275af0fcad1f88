#pragma once
#include <string>

#include "engine/render/PixelImage.h"

namespace eng::test {

// Compares an image with golden/<name>.png. A pixel differs when any channel is off by more than
// `tolerance`. The check fails when more than `maxBadFraction` of the pixels differ, or when more
// than `maxSolid` differing pixels have only differing neighbours: drivers and tessellations
// move edges by a pixel or two, a changed shape leaves a filled patch. A failure writes
// <name>.actual.png and <name>.diff.png next to the test binary and names them, and the driver
// the golden was made on (golden/<name>.driver) beside the current one, in the returned message.
// With MISCHIEF_UPDATE_GOLDEN=1 the golden and its driver note are rewritten instead.
// Returns an empty string on success. Needs the GL context that drew the image.
std::string CompareWithGolden(const std::string& name, const PixelImage& actual, int tolerance = 3,
                              double maxBadFraction = 0.02, int maxSolid = 8);

// The current context's renderer and version ("llvmpipe (LLVM 15.0.6, 256 bits) | OpenGL ES 3.2
// Mesa 22.3.6").
std::string CurrentDriver();

}  // namespace eng::test
