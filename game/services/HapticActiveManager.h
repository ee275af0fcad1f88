#pragma once
#include <cstdint>

#include "game/services/SingletonMonoBehaviour.h"

namespace mischief {

// One light haptic impact per call. Desktop has no vibration motor: the stand-in counts the
// impacts and writes each to the event log; the `enabled` setting turns haptics off entirely.
class HapticActiveManager final : public SingletonMonoBehaviour<HapticActiveManager> {
 public:
  static void Impact();

  static bool Enabled();
  static void SetEnabled(bool enabled);
  // Impacts made since start (for tests and the log).
  static int64_t ImpactCount();
};

}  // namespace mischief
