/*
 * Holds the fixed table of slider regions and finds one by name. The table is a local static,
 * built on first use and never changed, so pointers into it stay good while the program runs.
 */
#include "game/minigames/makeexpression/ExpressionRegions.h"

namespace mischief::makeexpression {

const std::vector<ExpressionRegion>& ExpressionRegions() {
  static const std::vector<ExpressionRegion> regions = {
      {"brows", {"BrowRUp", "BrowLUp"}, {"BrowRDown", "BrowLDown"}, {0.0f, 0.16f, 0.24f}, false},
      {"eyes",
       {"EyeRUpWide", "EyeLUpWide"},
       {"EyeRDownBlink", "EyeLDownBlink"},
       {0.0f, 0.05f, 0.26f},
       false},
      {"look", {"LookUp"}, {"LookDown"}, {0.0f, 0.0f, 0.26f}, true},
      {"mouth", {"Smile"}, {"Sad"}, {0.0f, -0.1f, 0.25f}, false},
      {"jaw", {"A"}, {"M"}, {0.0f, -0.19f, 0.22f}, true},
  };
  return regions;
}

// The match is exact, case included; an unknown name gives null, which the caller has to test.
const ExpressionRegion* FindRegion(std::string_view name) {
  for (const ExpressionRegion& r : ExpressionRegions())
    if (name == r.name) return &r;
  return nullptr;
}

}  // namespace mischief::makeexpression
