#pragma once
#include <array>

#include "engine/scene/Math.h"
#include "game/core/DataSetReader.h"

namespace mischief::paintchair {

// How many seats the template carries (TargetIndex's range).
inline constexpr int SEAT_COUNT = 3;

// One paint-chair stage: the two paint colours (the first is chosen at the start) and the seat.
// A colour list of any other length is refused at load, as is a colour the brush could not
// show (a channel outside 0..1, or no opacity).
struct PaintChairDataSet {
  static constexpr int MAXCOLOR = 2;
  std::array<eng::Color, MAXCOLOR> colors{eng::Color(0.0f, 1.0f, 1.0f, 1.0f),
                                          eng::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f)};
  int TargetIndex = 0;

  template <class V>
  void Visit(V&& v) {
    v("colors", colors, dataset::OPTIONAL), v("TargetIndex", TargetIndex, dataset::OPTIONAL);
  }
  void Check(const Where& w) const {
    CheckIndex(TargetIndex, SEAT_COUNT, w.At("TargetIndex"));
    for (size_t i = 0; i < colors.size(); ++i) {
      const Where at = w.At("colors").At(i);
      for (int c = 0; c < 4; ++c)
        if (!(colors[i][c] >= 0.0f && colors[i][c] <= 1.0f)) at.At(size_t(c)).Fail("outside 0..1");
      if (colors[i].a <= 0.0f) at.At(size_t(3)).Fail("a colour with no opacity paints nothing");
    }
  }
};

}  // namespace mischief::paintchair
