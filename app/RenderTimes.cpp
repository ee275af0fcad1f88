/*
 * Times each draw by the wall clock and stores one sample per call in three parallel vectors, from
 * which Summary later picks quantiles without changing them.
 */
#include "RenderTimes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace mischief {

namespace {
// Takes the vector by value, so sorting leaves the stored samples in drawing order. The index is
// truncated and capped at the last one: with 10 samples, 0.5 picks index 5 and 1.0 gives 10,
// capped to 9. It needs at least one sample, hence Summary's early return.
template <class T>
T Quantile(std::vector<T> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}
}  // namespace

double RenderTimes::Measure(const std::function<void()>& draw, const eng::Renderer::Stats& stats,
                            float renderScale) {
  const auto start = std::chrono::steady_clock::now();
  draw();
  milliseconds_.push_back(
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  triangles_.push_back(stats.triangles);
  scales_.push_back(renderScale);
  return milliseconds_.back();
}

std::string RenderTimes::Summary() const {
  if (milliseconds_.empty()) return "render times: no frames drawn";
  char line[260];
  std::snprintf(line, sizeof line,
                "render times: %zu frames, median %.2f ms, 90th percentile %.2f ms, worst %.2f "
                "ms; triangles: median %d; render scale: median %.3f, lowest %.3f",
                milliseconds_.size(), Quantile(milliseconds_, 0.5), Quantile(milliseconds_, 0.9),
                Quantile(milliseconds_, 1.0), Quantile(triangles_, 0.5), Quantile(scales_, 0.5),
                Quantile(scales_, 0.0));
  return line;
}

}  // namespace mischief
