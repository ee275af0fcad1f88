/*
 * Turns the UI tree into what scripts need: a JSON element list in reference units, and a press
 * point in window pixels.
 */
#include "game/automation/UiDump.h"

#include <cmath>

#include "game/automation/ReferenceSpace.h"

namespace mischief {
namespace {
// Widens to double before rounding, so 12.34f becomes 123.4, 123, then 12.3 in the JSON instead of
// the float's 12.300000190734863.
double Tenth(float v) {
  return std::round(static_cast<double>(v) * 10.0) / 10.0;
}
}  // namespace

nlohmann::json UiDumpElements(const std::vector<eng::UiTreeEntry>& tree) {
  nlohmann::json elements = nlohmann::json::array();
  for (const eng::UiTreeEntry& e : tree) {
    // From the window rectangle, so the numbers are the ones a script's tap would use.
    const eng::Vec2 topLeft = ReferenceSpace::ToReference({e.screenRect.x, e.screenRect.y});
    const eng::Vec2 size = ReferenceSpace::ToReference({e.screenRect.z, e.screenRect.w});
    elements.push_back({{"name", e.name},
                        {"text", e.text},
                        {"x", Tenth(topLeft.x)},
                        {"y", Tenth(topLeft.y)},
                        {"w", Tenth(size.x)},
                        {"h", Tenth(size.y)},
                        {"interactable", e.interactable}});
  }
  return elements;
}

// screenRect holds x, y, width and height, so {100, 200, 40, 20} gives (120, 210).
std::optional<eng::Vec2> PressPoint(const std::vector<eng::UiTreeEntry>& tree,
                                    const std::string& name) {
  const eng::UiTreeEntry* e = eng::FindUiEntry(tree, name);
  if (!e) return std::nullopt;
  return eng::Vec2(e->screenRect.x + e->screenRect.z * 0.5f,
                   e->screenRect.y + e->screenRect.w * 0.5f);
}

}  // namespace mischief
