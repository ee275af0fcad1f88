/*
 * Turns the viewer flag's text into an enum value by exact, case-sensitive comparison, so "Full"
 * gives nullopt.
 */
#include "game/services/AdStandInSettings.h"

namespace mischief {

std::optional<AdViewer> AdStandInSettings::ParseViewer(const std::string& text) {
  if (text == "full") return AdViewer::Full;
  if (text == "skip") return AdViewer::Skip;
  if (text == "manual") return AdViewer::Manual;
  return std::nullopt;
}

}  // namespace mischief
