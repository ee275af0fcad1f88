// The game screen on three phone shapes: every kind is played by the autoplay player through the
// real binary while the UI tree is dumped every quarter second; at no moment may a control that
// takes taps overlap another, reach under the ad banner or leave the safe area. A picture of each
// kind's opening is compared with a stored one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "AppRun.h"
#include "engine/render/PixelImage.h"

namespace mischief::apptest {
namespace {

struct Shape {
  const char* name;
  int width, height;
  float notchTop, homeBottom;  // the stand-in device insets, window pixels
};

// 9:16, the usual 19.5:9 phone with a notch and a home bar, and a 3:4 tablet.
const Shape SHAPES[] = {
    {"9x16", 540, 960, 0, 0},
    {"19_5x9", 540, 1170, 44, 30},
    {"3x4", 720, 960, 0, 0},
};
// Kinds whose opening is compared with a stored picture; every kind's controls are checked.
void PrintTo(const Shape& s, std::ostream* os) {
  *os << s.name;
}

const char* const WITH_GOLDEN[] = {"ButtSlap", "DigHole", "Printer", "ExitFromRoom"};

struct Box {
  std::string name;
  double x, y, w, h;
  bool Overlaps(const Box& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  bool Inside(const Box& o) const {
    constexpr double SLACK = 0.5;  // the dump rounds to tenths
    return x + SLACK >= o.x && y + SLACK >= o.y && x + w <= o.x + o.w + SLACK &&
           y + h <= o.y + o.h + SLACK;
  }
};

std::ostream& operator<<(std::ostream& s, const Box& b) {
  return s << b.name << " (" << b.x << ", " << b.y << ", " << b.w << "x" << b.h << ")";
}

Box BoxOf(const nlohmann::json& e) {
  return {e["name"], e["x"], e["y"], e["w"], e["h"]};
}

std::string CompareWithGolden(const std::string& name, const std::string& actualPath) {
  const std::string golden = std::string(MISCHIEF_GOLDEN_DIR) + "/" + name + ".png";
  eng::PixelImage actual, expected;
  if (!eng::LoadPng(actualPath, actual)) return "no screenshot " + actualPath;
  const char* update = std::getenv("MISCHIEF_UPDATE_GOLDEN");
  if (update && std::strcmp(update, "1") == 0)
    return eng::SavePng(actual, golden) ? "" : "cannot write " + golden;
  const std::string keep = std::string(MISCHIEF_RENDER_OUT_DIR) + "/" + name + ".actual.png";
  if (!eng::LoadPng(golden, expected) || expected.width != actual.width ||
      expected.height != actual.height) {
    eng::SavePng(actual, keep);
    return "no golden " + golden + " of this size (actual: " + keep + ")";
  }
  size_t bad = 0;
  for (size_t i = 0; i < actual.rgba.size(); i += 4) {
    int d = 0;
    for (int c = 0; c < 3; ++c)
      d = std::max(d, std::abs(actual.rgba[i + c] - expected.rgba[i + c]));
    bad += d > 6 ? 1 : 0;
  }
  const size_t n = actual.rgba.size() / 4;
  if (bad <= n / 50) return "";
  eng::SavePng(actual, keep);
  std::ostringstream s;
  s << name << ": " << bad << " of " << n << " pixels differ (actual: " << keep << ")";
  return s.str();
}

class ScreenLayout : public ::testing::TestWithParam<std::tuple<Shape, std::string>> {};

TEST_P(ScreenLayout, ControlsKeepClearOfEachOtherTheBannerAndTheScreenEdges) {
  const Shape& shape = std::get<0>(GetParam());
  const std::string kind = std::get<1>(GetParam());
  TempDir d;
  std::string script;
  // The loader takes 5.7 s; a level of any kind is won well within 40. The picture: 1.5 s into
  // the first level.
  for (int q = 6 * 4; q <= 40 * 4; ++q) {
    script += "{\"at\":" + std::to_string(q * 0.25) + ",\"do\":\"dump_ui\"}\n";
    if (q == 29)
      script += "{\"at\":7.25,\"do\":\"screenshot\",\"file\":\"start.png\"}\n";  // by the script
  }
  WriteFile(d / "script.jsonl", script);
  const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
  const std::string insets =
      std::to_string(shape.notchTop) + "," + std::to_string(shape.homeBottom);
  const Result r = RunGame({"--headless", "--kind", kind, "--autoplay", "--seed", "5", "--size",
                            size, "--safe-area", insets, "--seconds", "40.5", "--data-dir",
                            d / "data", "--log", d / "log.jsonl", "--script", d / "script.jsonl"},
                           "ASAN_OPTIONS=detect_leaks=0");
  ASSERT_EQ(r.code, 0) << r.err;

  // The canvases scale by the smaller ratio: reference units are window pixels / scale.
  const double scale = std::min(shape.width / 1080.0, shape.height / 1920.0);
  const Box screen{"screen", 0, 0, shape.width / scale, shape.height / scale};
  int dumps = 0, withControls = 0;
  for (const auto& e : ReadLog(d / "log.jsonl")) {
    if (e["ev"] != "ui") continue;
    ++dumps;
    const double t = e["t"];
    Box safe{"safe area", 0, shape.notchTop / scale, screen.w,
             screen.h - (shape.notchTop + shape.homeBottom) / scale};
    std::vector<Box> controls;
    std::optional<Box> banner;
    bool cardUp = false;
    for (const auto& el : e["elements"]) {
      if (el["name"] == "AdBanner") banner = BoxOf(el);
      if (el["name"] == "AdBackdrop") cardUp = true;
      if (el["interactable"].get<bool>()) controls.push_back(BoxOf(el));
    }
    if (cardUp) continue;  // a full-screen ad is the network's own screen
    if (banner) {
      EXPECT_NEAR(banner->y + banner->h, safe.y + safe.h, 1.0)
          << "banner off the home bar at t=" << t;
      safe.h = std::min(safe.h, banner->y - safe.y);
    }
    withControls += controls.empty() ? 0 : 1;
    for (size_t i = 0; i < controls.size(); ++i) {
      EXPECT_TRUE(controls[i].Inside(safe))
          << controls[i] << " leaves the safe area " << safe << " at t=" << t;
      if (banner) {
        EXPECT_FALSE(controls[i].Overlaps(*banner)) << controls[i] << " at t=" << t;
      }
      for (size_t j = i + 1; j < controls.size(); ++j)
        EXPECT_FALSE(controls[i].Overlaps(controls[j]))
            << controls[i] << " overlaps " << controls[j] << " at t=" << t;
    }
    if (HasFailure() && !std::getenv("LAYOUT_ALL")) return;  // one moment is enough to read
  }
  EXPECT_EQ(dumps, 34 * 4 + 1);
  EXPECT_GT(withControls, 0);
  if (std::find(std::begin(WITH_GOLDEN), std::end(WITH_GOLDEN), kind) == std::end(WITH_GOLDEN))
    return;
  const std::string diff = CompareWithGolden(kind + "_" + shape.name, d / "start.png");
  EXPECT_TRUE(diff.empty()) << diff;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayout,
                         ::testing::Combine(::testing::ValuesIn(SHAPES),
                                            ::testing::ValuesIn(BuiltKinds())),
                         [](const auto& info) {
                           return std::get<1>(info.param) + "_" + std::get<0>(info.param).name;
                         });

}  // namespace
}  // namespace mischief::apptest
