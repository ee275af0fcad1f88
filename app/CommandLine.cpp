/*
 * Turns the program's arguments into an Options value in one pass from left to right, or throws
 * UsageError at the first one it cannot accept. Options that take a value pull the next argument
 * through a local lambda, and numbers go through two strict converters that check the whole text
 * and its range. Fields not mentioned keep the struct's defaults. Rules between options are
 * checked after the pass, so their order on the line does not matter.
 */
#include "CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace mischief {
namespace {

// Converts the whole of text to a double from min to max, both included, or throws with the flag's
// name in front. Text that strtod reads only in part is refused: "10s" stops at the s.
double ParseNumber(std::string_view flag, const std::string& text, double min, double max) {
  char* end = nullptr;
  // strtod does not clear errno on success, so a value left by an earlier call would reject good
  // input.
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  // Empty text needs its own test: strtod leaves end at the terminating zero, which looks like a
  // complete read. NaN does too, since both range comparisons are false for it.
  if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v) || v < min || v > max)
    throw UsageError{std::string(flag) + ": expected a number from " + std::to_string(min) +
                     " to " + std::to_string(max) + ", got '" + text + "'"};
  return v;
}

// Follows ParseNumber's rules for empty, partial and out-of-range text. Base 10 is fixed, so "010"
// is ten, while "0x10" and "1.5" are refused.
long long ParseInteger(std::string_view flag, const std::string& text, long long min,
                       long long max) {
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  // strtoll clamps an overflowing number to the end of its range; ERANGE tells that from a real
  // value even when max is the largest long long.
  if (text.empty() || *end != '\0' || errno == ERANGE || v < min || v > max)
    throw UsageError{std::string(flag) + ": expected a whole number from " + std::to_string(min) +
                     " to " + std::to_string(max) + ", got '" + text + "'"};
  return v;
}

}  // namespace

// The string has static storage, so the caller must not free it. Its ranges and defaults are typed
// by hand: a change in the parser or in Options needs one here too.
const char* UsageText() {
  return "usage: mischief [options]\n"
         "  (no option)          the game in a window, from the loader\n"
         "  --headless           no window: fixed 1/60 s steps as fast as the machine goes\n"
         "  --seconds S          stop after S seconds of game time\n"
         "                       (headless default: when the script ends, else 600)\n"
         "  --data-dir DIR       where progress and settings are kept\n"
         "  --seed N             seed of the game's random source\n"
         "  --log FILE           write the JSON-lines event log (- for standard output)\n"
         "  --script FILE        play timed input from a JSON-lines script; each line has\n"
         "                       \"at\" (game seconds) or \"on\" (an event name, with \"delay\")\n"
         "                       and \"do\": down, move, up, tap, drag, press, dump_ui,\n"
         "                       autoplay, background, foreground, screenshot, quit\n"
         "  --out-dir DIR        where the script's screenshot files go (default: the\n"
         "                       script's folder); a step's file is relative to it\n"
         "  --allow-any-path     let a --script's steps name absolute paths and ..\n"
         "  --record FILE        write this session's input as a script that replays it\n"
         "  --replay FILE        play a recorded session back, frame for frame; its files\n"
         "                       stay inside the output folder\n"
         "  --autoplay           the game plays itself\n"
         "  --autoplay-lose P    share of levels it loses on purpose (or skips mid-level where\n"
         "                       it cannot lose), taking any choice of the failure screen\n"
         "  --kind NAME          play only the catalogue's entries of that kind\n"
         "  --entry N            play catalogue entry N every level\n"
         "  --screenshot FILE    render the moment given by --at to a PNG (works headless)\n"
         "  --at S               game time of the screenshot (default 0)\n"
         "  --size WxH           window or screenshot size in pixels (default 540x960,\n"
         "                       a window shrinks to fit the display)\n"
         "  --safe-area T,B[,L,R]\n"
         "                       keep UI clear of these edges (window units), as a phone's\n"
         "                       notch and home bar would\n"
         "  --sound-file FILE    headless runs are silent; this writes their sound to FILE\n"
         "                       through SDL's disk audio driver (raw 16-bit stereo at\n"
         "                       44100 Hz, in step with game time)\n"
         "  --no-edge-filter     draw without smoothing the 3D picture's edges (saves a\n"
         "                       full-screen pass: several ms a frame on a software renderer)\n"
         "  --render-times       no window: draw every frame off-screen and print the\n"
         "                       frames' drawing times (median, 90th percentile, worst)\n"
         "  --render-scale S     draw the 3D picture at S (0.25 to 1) of the window's size\n"
         "                       and scale it up, the UI at full size (default: chosen from\n"
         "                       the drawing times, 1 in screenshots)\n"
         "  --config-url URL     remote configuration source (http, https or file://)\n"
         "  --ad-fill P          chance that an ad load succeeds (default 1)\n"
         "  --ad-show-fail P     chance that an ad show fails (default 0)\n"
         "  --ad-watch full|skip|manual\n"
         "                       whether the simulated viewer watches rewarded ads to the\n"
         "                       end, closes them as soon as it may, or leaves the close\n"
         "                       button to the player or a script (the window's default)\n"
         "  --demo               the engine's test scene\n"
         "  --help, --version\n"
         "settings (environment):\n"
         "  MISCHIEF_TERMS_URL   the consent panel's Terms of Use page (http, https; default\n"
         "                       the game's own assets/legal/terms.html)\n"
         "  MISCHIEF_PRIVACY_URL its Privacy Policy page (default assets/legal/privacy.html)\n"
         "  MISCHIEF_AD_SDK_KEY, MISCHIEF_ATTRIBUTION_KEY  service keys (never logged)\n"
         "  MISCHIEF_ASSETS      where the game's assets are (default: the source tree's)\n";
}

// A repeated option overwrites its earlier value, so "--seed 1 --seed 2" gives 2. --help and
// --version only set a field: the loop goes on, and a bad argument after them still throws.
Options ParseCommandLine(int argc, const char* const* argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    // Captures i by reference, so fetching a value also moves the loop past it: call this once per
    // value. flag still views the option's own text afterwards, so messages name the right option.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw UsageError{std::string(flag) + ": missing value"};
      return argv[++i];
    };
    if (flag == "--headless")
      o.headless = true;
    else if (flag == "--seconds")
      o.seconds = ParseNumber(flag, value(), 0.0, 1e7);
    else if (flag == "--data-dir") {
      o.dataDir = value();
      // RunGame reads an empty dataDir as not given, so an empty value is refused here instead of
      // silently using the default place.
      if (o.dataDir.empty()) throw UsageError{"--data-dir: empty path"};
    } else if (flag == "--seed")
      o.seed = static_cast<uint64_t>(ParseInteger(flag, value(), 0, 9007199254740991LL));
    else if (flag == "--log")
      o.logFile = value();
    else if (flag == "--script")
      o.scriptFile = value();
    else if (flag == "--out-dir") {
      o.outDir = value();
      if (o.outDir.empty()) throw UsageError{"--out-dir: empty path"};
    } else if (flag == "--allow-any-path")
      o.allowAnyPath = true;
    else if (flag == "--record")
      o.recordFile = value();
    else if (flag == "--replay")
      o.replayFile = value();
    else if (flag == "--autoplay")
      o.autoplay = true;
    else if (flag == "--autoplay-lose")
      o.autoplayLose = ParseNumber(flag, value(), 0.0, 1.0);
    else if (flag == "--kind")
      o.kind = value();
    else if (flag == "--entry")
      o.entry = static_cast<int>(ParseInteger(flag, value(), 0, 1000000));
    else if (flag == "--screenshot")
      o.screenshotFile = value();
    else if (flag == "--at")
      o.screenshotAt = ParseNumber(flag, value(), 0.0, 1e7);
    else if (flag == "--size") {
      const std::string text = value();
      // Splits at the first x: "540x960" gives "540" and "960". A missing side becomes empty text,
      // which ParseInteger refuses. Width and height must be set together, because RunGame tests
      // only width before reading both.
      const size_t x = text.find('x');
      if (x == std::string::npos) throw UsageError{"--size: expected WxH, got '" + text + "'"};
      o.width = static_cast<int>(ParseInteger(flag, text.substr(0, x), 64, 8192));
      o.height = static_cast<int>(ParseInteger(flag, text.substr(x + 1), 64, 8192));
    } else if (flag == "--safe-area") {
      const std::string text = value();
      std::vector<float> edges;
      // With "44,34" the first comma is at 2, giving "44", and from becomes 3. The next find
      // returns npos, and substr cuts the oversized count to the end of the text, giving "34". A
      // trailing comma leaves an empty piece, which ParseNumber refuses.
      for (size_t from = 0;;) {
        const size_t comma = text.find(',', from);
        edges.push_back(
            static_cast<float>(ParseNumber(flag, text.substr(from, comma - from), 0.0, 4096.0)));
        if (comma == std::string::npos) break;
        from = comma + 1;
      }
      if (edges.size() != 2 && edges.size() != 4)
        throw UsageError{"--safe-area: expected TOP,BOTTOM or TOP,BOTTOM,LEFT,RIGHT, got '" + text +
                         "'"};
      // With two edges given, left and right become 0.
      edges.resize(4, 0.0f);
      o.safeTop = edges[0];
      o.safeBottom = edges[1];
      o.safeLeft = edges[2];
      o.safeRight = edges[3];
    } else if (flag == "--sound-file") {
      o.soundFile = value();
      if (o.soundFile.empty()) throw UsageError{"--sound-file: empty path"};
    } else if (flag == "--no-edge-filter") {
      o.edgeFilter = false;
    } else if (flag == "--render-times")
      o.renderTimes = true;
    else if (flag == "--render-scale")
      o.renderScale = ParseNumber(flag, value(), 0.25, 1.0);
    else if (flag == "--config-url")
      o.configUrl = value();
    else if (flag == "--ad-fill")
      o.adFill = ParseNumber(flag, value(), 0.0, 1.0);
    else if (flag == "--ad-show-fail")
      o.adShowFail = ParseNumber(flag, value(), 0.0, 1.0);
    else if (flag == "--ad-watch") {
      o.adWatch = value();
      // Checked here because SetUpServices turns a viewer name it cannot parse into a full watch.
      // An empty value fails too, so an empty adWatch later means the option was not given.
      if (o.adWatch != "full" && o.adWatch != "skip" && o.adWatch != "manual")
        throw UsageError{"--ad-watch: expected full, skip or manual, got '" + o.adWatch + "'"};
    } else if (flag == "--demo")
      o.demo = true;
    else if (flag == "--help")
      o.help = true;
    else if (flag == "--version")
      o.version = true;
    else
      throw UsageError{"unknown option " + std::string(flag)};
  }
  // Only now has every option been seen, so "--sound-file F --headless" works as well as the
  // reverse.
  if (!o.soundFile.empty() && !o.headless)
    throw UsageError{"--sound-file needs --headless (a window plays its sound aloud)"};
  // LoadScript would take the replay file and leave the script unread.
  if (!o.replayFile.empty() && !o.scriptFile.empty())
    throw UsageError{"--replay and --script cannot be used together"};
  if (o.allowAnyPath && o.scriptFile.empty())
    throw UsageError{"--allow-any-path: only for a hand-written --script"};
  return o;
}

}  // namespace mischief
