#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace mischief {

// How long drawing each frame took, for `--render-times`: wall-clock figures of this machine,
// to compare with the frame budget by eye, never asserted.
class RenderTimes {
 public:
  // Draws (the draw must include waiting for the GL) and notes the time, the frame's triangles
  // (read from the renderer's stats after drawing) and the render scale it was drawn at; returns
  // the time in milliseconds.
  double Measure(const std::function<void()>& draw, const eng::Renderer::Stats& stats,
                 float renderScale);
  // "render times: N frames, median A ms, 90th percentile B ms, worst C ms; triangles: median T;
  // render scale: median S, lowest L"
  std::string Summary() const;

 private:
  std::vector<double> milliseconds_;
  std::vector<int> triangles_;
  std::vector<float> scales_;
};

}  // namespace mischief
