#include "game/services/HapticActiveManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/automation/EventLog.h"

namespace mischief {
namespace {
bool gEnabled = true;
int64_t gImpacts = 0;
std::function<void()>& Device() {
  static std::function<void()> device;
  return device;
}
}  // namespace

void HapticActiveManager::Start() {
  if (Instance() != this || gameObject().IsDestroying()) return;
  // Only a root object can survive a scene load: keep the whole tree the manager sits in.
  eng::DontDestroyOnLoad(transform().root()->gameObject());
}

void HapticActiveManager::Impact() {
  if (!gEnabled) return;
  ++gImpacts;
  LogEvent("haptic", {{"count", gImpacts}});
  if (const auto& device = Device()) device();
}

bool HapticActiveManager::Enabled() {
  return gEnabled;
}
void HapticActiveManager::SetEnabled(bool enabled) {
  gEnabled = enabled;
}
int64_t HapticActiveManager::ImpactCount() {
  return gImpacts;
}
void HapticActiveManager::SetDevice(std::function<void()> lightImpact) {
  Device() = std::move(lightImpact);
}

}  // namespace mischief
