#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace mischief::makeexpression {

// A slider template: which face shapes its upper and lower halves drive, where on the face it
// sits (in the head's space, from the head's centre; the face looks along +z) and its bar.
struct ExpressionRegion {
  const char* name;
  std::vector<const char*> upperKeys;
  std::vector<const char*> lowerKeys;
  eng::Vec3 anchor;
  bool shortSliderBar;
};

const std::vector<ExpressionRegion>& ExpressionRegions();
const ExpressionRegion* FindRegion(std::string_view name);

}  // namespace mischief::makeexpression
