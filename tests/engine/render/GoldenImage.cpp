/*
 * Compares a rendered image with a stored PNG and reports the outcome as text, where an empty
 * string means a pass. Update mode stores the image and returns before any golden is read.
 * Otherwise the golden is loaded, its size is checked, one pass marks the differing pixels in a
 * mask, and a second pass over that mask counts those deep inside a patch. Both counts then decide
 * the result.
 */
#include "GoldenImage.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace eng::test {

namespace {
std::string Text(GLenum what) {
  const GLubyte* s = glGetString(what);
  return s ? reinterpret_cast<const char*>(s) : "unknown";
}

// A missing or empty note leaves the line empty, so a golden without one still gives a readable
// message.
std::string ReadDriverNote(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line.empty() ? "unrecorded" : line;
}
}  // namespace

std::string CurrentDriver() {
  return Text(GL_RENDERER) + " | " + Text(GL_VERSION);
}

std::string CompareWithGolden(const std::string& name, const PixelImage& actual, int tolerance,
                              double maxBadFraction, int maxSolid) {
  const std::string goldenPath = std::string(MISCHIEF_GOLDEN_DIR) + "/" + name + ".png";
  const std::string driverPath = std::string(MISCHIEF_GOLDEN_DIR) + "/" + name + ".driver";
  const std::string outBase = std::string(MISCHIEF_RENDER_OUT_DIR) + "/" + name;
  const char* update = std::getenv("MISCHIEF_UPDATE_GOLDEN");
  // Exactly "1" switches to update mode; unset, "0" or "true" all compare as usual.
  if (update && std::strcmp(update, "1") == 0) {
    if (!SavePng(actual, goldenPath)) return "could not write " + goldenPath;
    std::ofstream note(driverPath);
    note << CurrentDriver() << "\n";
    if (!note) return "could not write " + driverPath;
    return {};
  }
  const std::string drivers =
      "golden made on " + ReadDriverNote(driverPath) + ", this run on " + CurrentDriver();
  PixelImage golden;
  if (!LoadPng(goldenPath, golden)) {
    SavePng(actual, outBase + ".actual.png");
    return "missing golden " + goldenPath + " (actual written to " + outBase +
           ".actual.png; run with MISCHIEF_UPDATE_GOLDEN=1 to store it)";
  }
  // This must precede the pixel loop, which indexes the golden with a count taken from the actual
  // image.
  if (golden.width != actual.width || golden.height != actual.height) {
    SavePng(actual, outBase + ".actual.png");
    std::ostringstream s;
    s << "size " << actual.width << "x" << actual.height << " differs from golden " << golden.width
      << "x" << golden.height << "; actual: " << outBase << ".actual.png; " << drivers;
    return s.str();
  }
  const int w = actual.width, h = actual.height;
  const size_t n = static_cast<size_t>(w) * h;
  std::vector<unsigned char> off(n, 0);
  PixelImage diff = actual;
  size_t bad = 0;
  int worst = 0;
  for (size_t i = 0; i < n; ++i) {
    int d = 0;
    for (int c = 0; c < 4; ++c)
      d = std::max(d, std::abs(int(actual.rgba[i * 4 + c]) - int(golden.rgba[i * 4 + c])));
    worst = std::max(worst, d);
    // The limit is inclusive: with tolerance 3, a worst channel difference of 3 passes and 4 marks
    // the pixel.
    off[i] = d > tolerance;
    bad += off[i];
    // Differences in red over a dimmed copy of the golden.
    diff.rgba[i * 4 + 0] = off[i] ? 255 : golden.rgba[i * 4 + 0] / 4;
    diff.rgba[i * 4 + 1] = off[i] ? 0 : golden.rgba[i * 4 + 1] / 4;
    diff.rgba[i * 4 + 2] = off[i] ? 0 : golden.rgba[i * 4 + 2] / 4;
    diff.rgba[i * 4 + 3] = 255;
  }
  // Differing pixels whose eight neighbours all differ too: the inside of a changed patch.
  int solid = 0;
  // Border pixels lack eight neighbours and are skipped. A fully differing 5 x 5 patch away from
  // the border adds 9, while a line two pixels wide adds 0.
  for (int y = 1; y + 1 < h; ++y)
    for (int x = 1; x + 1 < w; ++x) {
      bool all = true;
      for (int dy = -1; dy <= 1 && all; ++dy)
        for (int dx = -1; dx <= 1 && all; ++dx) all = off[size_t((y + dy) * w + x + dx)] != 0;
      solid += all;
    }
  // Both limits are inclusive: at 0.02, a 100 x 100 image may have 200 differing pixels, but not
  // 201.
  if (static_cast<double>(bad) <= maxBadFraction * static_cast<double>(n) && solid <= maxSolid)
    return {};
  SavePng(actual, outBase + ".actual.png");
  SavePng(diff, outBase + ".diff.png");
  std::ostringstream s;
  s << name << ": " << bad << " of " << n << " pixels differ by more than " << tolerance
    << " (worst " << worst << "), " << solid << " inside changed patches; actual: " << outBase
    << ".actual.png, diff: " << outBase << ".diff.png; " << drivers;
  return s.str();
}

}  // namespace eng::test
