#pragma once
#include <optional>
#include <string>

namespace mischief {

// Everything the `mischief` command line can say. Bad arguments throw UsageError with a message
// naming the flag; main prints it and exits with code 2.
struct Options {
  bool headless = false;
  std::optional<double> seconds;  // stop after this much game time
  std::string dataDir;
  std::optional<uint64_t> seed;
  std::string logFile;  // "-" is standard output
  std::string scriptFile, recordFile, replayFile;
  std::string outDir;         // where script screenshots go (empty: the script's folder)
  bool allowAnyPath = false;  // a --script may name absolute paths and ".." in its steps
  bool autoplay = false;
  double autoplayLose = 0.0;  // share of levels the autoplay loses or skips on purpose
  std::string kind;           // play only this StageType
  std::optional<int> entry;   // debug stage: this catalogue entry every level
  std::string screenshotFile;
  double screenshotAt = 0.0;
  std::optional<int> width, height;  // --size: the window (or offscreen picture) in pixels
  // --safe-area: a phone's notch and home bar stood in for, in window units.
  float safeTop = 0.0f, safeBottom = 0.0f, safeLeft = 0.0f, safeRight = 0.0f;
  std::string soundFile;     // --sound-file: a headless run's sound, through SDL's disk driver
  bool edgeFilter = true;    // --no-edge-filter: jagged edges, for machines short of time
  bool renderTimes = false;  // draw every frame off-screen and report how long drawing took
  // --render-scale: the 3D picture's share of the window's size; none: chosen from the measured
  // drawing times in the window and in --render-times runs, full size in screenshots.
  std::optional<double> renderScale;
  std::string configUrl;
  double adFill = 1.0;
  double adShowFail = 0.0;
  std::string adWatch;  // empty: a simulated full watch headless, the player in the window
  bool demo = false;    // the engine's test scene instead of the game
  bool help = false;
  bool version = false;
};

struct UsageError {
  std::string message;
};

Options ParseCommandLine(int argc, const char* const* argv);
const char* UsageText();

}  // namespace mischief
