#pragma once
#include <cstdint>
#include <functional>

#include "game/services/SingletonMonoBehaviour.h"

namespace mischief {

// The one place that asks the device for haptic feedback: one light impact per Impact() call
// (coins landing, keys, cages, cuts). The manager's object survives scene loads. Desktop has no
// vibration motor: without a device hook the stand-in only counts the impacts and writes each to
// the event log as a "haptic" event. The enabled setting turns haptics off entirely.
//
// Impact() is static so callers need not test for the manager: it works (counts, logs, reaches
// the device) whether or not one is in the scene.
class HapticActiveManager final : public SingletonMonoBehaviour<HapticActiveManager> {
 public:
  static void Impact();

  static bool Enabled();
  static void SetEnabled(bool enabled);
  // Impacts made since start (for tests and the log).
  static int64_t ImpactCount();

  // The device's light impact (a phone's haptic service); none on desktop.
  static void SetDevice(std::function<void()> lightImpact);

 protected:
  void Start() override;
};

}  // namespace mischief
