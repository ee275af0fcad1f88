// Painting costs: one brush stamp, a stroke between two frames' touches, and counting coverage
// by cells after a stamp (the touched cells only) against counting the whole texture again.
#include <benchmark/benchmark.h>

#include "engine/paint/CellCoverage.h"
#include "engine/paint/PaintBrush.h"

namespace {

eng::PaintBrush Eraser(float radius) {
  eng::PaintBrush b;
  b.radius = radius;
  b.hardness = 0.6f;
  b.mode = eng::BrushMode::Erase;
  return b;
}

void BM_Stamp(benchmark::State& state) {
  eng::Texture tex(512, 512);
  const eng::PaintBrush b = Eraser(static_cast<float>(state.range(0)));
  float u = 0.2f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(eng::Stamp(tex, eng::Vec2(u, 0.5f), b));
    // Each stamp moves by 0.001 of the width, about half a texel of 512, so neighbours overlap
    // heavily. Past 0.8 the sweep starts again at 0.2.
    u = u > 0.8f ? 0.2f : u + 0.001f;
  }
}
BENCHMARK(BM_Stamp)->Arg(8)->Arg(36)->Arg(64);

// From 0.4 to 0.6 is 0.2 of the width, about 102 of 512 texels. The same line is repeated on one
// texture that is not refilled between passes.
void BM_StrokeAcrossAFifthOfTheTexture(benchmark::State& state) {
  eng::Texture tex(512, 512);
  const eng::PaintBrush b = Eraser(20.0f);
  for (auto _ : state)
    benchmark::DoNotOptimize(eng::StampLine(tex, eng::Vec2(0.4f, 0.5f), eng::Vec2(0.6f, 0.5f), b));
}
BENCHMARK(BM_StrokeAcrossAFifthOfTheTexture);

// The stamp is made once, before the timed loop, so only the recount is measured. The rectangle it
// returns is what limits Update to the touched area.
void BM_CoverageUpdateAfterAStamp(benchmark::State& state) {
  eng::Texture tex(512, 512);
  eng::CellCoverage cover(16, 16);
  const eng::TexelTest erased = eng::TexelTests::AlphaBelow(0.5f);
  const eng::PaintBrush b = Eraser(36.0f);
  const eng::Texture::DirtyRect r = eng::Stamp(tex, eng::Vec2(0.5f), b);
  for (auto _ : state) {
    cover.Update(tex, erased, r);
    benchmark::DoNotOptimize(cover.coveredCells());
  }
}
BENCHMARK(BM_CoverageUpdateAfterAStamp);

void BM_CoverageMeasureWholeTexture(benchmark::State& state) {
  eng::Texture tex(512, 512);
  eng::CellCoverage cover(16, 16);
  const eng::TexelTest erased = eng::TexelTests::AlphaBelow(0.5f);
  for (auto _ : state) {
    cover.Measure(tex, erased);
    // Using the result keeps the compiler from dropping the count as dead work.
    benchmark::DoNotOptimize(cover.coveredCells());
  }
}
BENCHMARK(BM_CoverageMeasureWholeTexture);

}  // namespace
