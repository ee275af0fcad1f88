#include "GoldenImage.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace eng::test {

std::string CompareWithGolden(const std::string& name, const PixelImage& actual, int tolerance,
                              double maxBadFraction) {
  const std::string goldenPath = std::string(MISCHIEF_GOLDEN_DIR) + "/" + name + ".png";
  const std::string outBase = std::string(MISCHIEF_RENDER_OUT_DIR) + "/" + name;
  const char* update = std::getenv("MISCHIEF_UPDATE_GOLDEN");
  if (update && std::strcmp(update, "1") == 0) {
    if (!SavePng(actual, goldenPath)) return "could not write " + goldenPath;
    return {};
  }
  PixelImage golden;
  if (!LoadPng(goldenPath, golden)) {
    SavePng(actual, outBase + ".actual.png");
    return "missing golden " + goldenPath + " (actual written to " + outBase +
           ".actual.png; run with MISCHIEF_UPDATE_GOLDEN=1 to store it)";
  }
  if (golden.width != actual.width || golden.height != actual.height) {
    SavePng(actual, outBase + ".actual.png");
    std::ostringstream s;
    s << "size " << actual.width << "x" << actual.height << " differs from golden " << golden.width
      << "x" << golden.height << "; actual: " << outBase << ".actual.png";
    return s.str();
  }
  PixelImage diff = actual;
  size_t bad = 0;
  int worst = 0;
  const size_t n = static_cast<size_t>(actual.width) * actual.height;
  for (size_t i = 0; i < n; ++i) {
    int d = 0;
    for (int c = 0; c < 4; ++c)
      d = std::max(d, std::abs(int(actual.rgba[i * 4 + c]) - int(golden.rgba[i * 4 + c])));
    worst = std::max(worst, d);
    const bool off = d > tolerance;
    bad += off ? 1 : 0;
    // Differences in red over a dimmed copy of the golden.
    diff.rgba[i * 4 + 0] = off ? 255 : golden.rgba[i * 4 + 0] / 4;
    diff.rgba[i * 4 + 1] = off ? 0 : golden.rgba[i * 4 + 1] / 4;
    diff.rgba[i * 4 + 2] = off ? 0 : golden.rgba[i * 4 + 2] / 4;
    diff.rgba[i * 4 + 3] = 255;
  }
  if (static_cast<double>(bad) <= maxBadFraction * static_cast<double>(n)) return {};
  SavePng(actual, outBase + ".actual.png");
  SavePng(diff, outBase + ".diff.png");
  std::ostringstream s;
  s << name << ": " << bad << " of " << n << " pixels differ by more than " << tolerance
    << " (worst " << worst << "); actual: " << outBase << ".actual.png, diff: " << outBase
    << ".diff.png";
  return s.str();
}

}  // namespace eng::test
