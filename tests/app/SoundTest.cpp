// Every kind's sound, recorded: a headless autoplayed level written through SDL's disk audio
// driver, in step with game time. With the music switched off in the settings, what is heard
// is the effects alone: there must be some while the level is played and at its win, and the
// mix stays under 0 dBFS.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "AppRun.h"

namespace mischief::apptest {
namespace {

constexpr int RATE = 44100;
constexpr int WINDOW = RATE / 20;  // 50 ms

// Peak of each 50 ms window, 0..1, of a raw 16-bit stereo file.
std::vector<double> WindowPeaks(const std::string& raw) {
  std::vector<double> peaks;
  const size_t frames = raw.size() / 4;
  for (size_t w = 0; w * WINDOW < frames; ++w) {
    int peak = 0;
    for (size_t f = w * WINDOW; f < std::min(frames, (w + 1) * WINDOW); ++f)
      for (int c = 0; c < 2; ++c) {
        int16_t v;
        std::memcpy(&v, raw.data() + f * 4 + c * 2, 2);
        peak = std::max(peak, std::abs(static_cast<int>(v)));
      }
    peaks.push_back(peak / 32768.0);
  }
  return peaks;
}

class KindSound : public ::testing::TestWithParam<std::string> {};

TEST_P(KindSound, EffectsSoundDuringPlayAndAtTheWinUnderFullScale) {
  TempDir d;
  std::filesystem::create_directories(d / "data");
  WriteFile(d / "data/settings.json", "{\"MusicOn\": 0}\n");
  const double seconds = 30.0;
  const Result r = RunGame({"--headless", "--kind", GetParam(), "--autoplay", "--seed", "5",
                            "--seconds", std::to_string(seconds), "--ad-fill", "0", "--data-dir",
                            d / "data", "--log", d / "log.jsonl", "--sound-file", d / "sound.raw"});
  ASSERT_EQ(r.code, 0) << r.err;

  // The first level: from its start to its clear screen. Every kind enters Win with its own
  // win sound and reports the win to the loop a moment later.
  std::optional<double> started, won, cleared;
  for (const auto& e : ReadLog(d / "log.jsonl")) {
    if (e["ev"] == "level_start" && !started) started = e["t"].get<double>();
    if (e["ev"] == "state" && e["state"] == "Win" && started && !won) won = e["t"].get<double>();
    if (e["ev"] == "clear_shown" && !cleared) cleared = e["t"].get<double>();
  }
  ASSERT_TRUE(started && won && cleared) << "the level was not won within " << seconds << " s";
  SCOPED_TRACE("level start " + std::to_string(*started) + " s, win " + std::to_string(*won) +
               " s, clear screen " + std::to_string(*cleared) + " s");

  const std::string raw = ReadFile(d / "sound.raw");
  // The file follows game time: all of it but the last device buffer or two, and some silence
  // the device may write while it closes (a few seconds' worth on a loaded machine).
  const double length = static_cast<double>(raw.size()) / 4 / RATE;
  EXPECT_GE(length, seconds - 0.1);
  EXPECT_LE(length, seconds + 4.0);
  const std::vector<double> peaks = WindowPeaks(raw);
  auto loudWindows = [&](double from, double to) {
    int n = 0;
    for (size_t w = static_cast<size_t>(from * 20); w < std::min(peaks.size(), size_t(to * 20));
         ++w)
      n += peaks[w] > 0.05 ? 1 : 0;
    return n;
  };
  EXPECT_GT(loudWindows(*started + 0.5, *won), 0) << "silent while playing";
  EXPECT_GT(loudWindows(*won - 0.05, *cleared), 0) << "silent at the win";
  EXPECT_EQ(loudWindows(0.0, 5.0), 0) << "the loader has no effects and the music is off";
  EXPECT_LT(*std::max_element(peaks.begin(), peaks.end()), 0.9) << "the mix reaches full scale";
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindSound, ::testing::ValuesIn(BuiltKinds()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace mischief::apptest
