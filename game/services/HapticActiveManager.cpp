#include "game/services/HapticActiveManager.h"

#include "game/automation/EventLog.h"

namespace mischief {
namespace {
bool gEnabled = true;
int64_t gImpacts = 0;
}  // namespace

void HapticActiveManager::Impact() {
  if (!gEnabled) return;
  ++gImpacts;
  LogEvent("haptic", {{"count", gImpacts}});
}

bool HapticActiveManager::Enabled() { return gEnabled; }
void HapticActiveManager::SetEnabled(bool enabled) { gEnabled = enabled; }
int64_t HapticActiveManager::ImpactCount() { return gImpacts; }

}  // namespace mischief
