#pragma once
#include <cstdint>

#include "engine/reactive/Observable.h"

namespace eng::Rx {

// Time sources of the current World, in game time, delivered in the Update phase. Each
// subscription runs its own sequence on the scheduler; disposing it (or the death of the object
// it was tied to) stops that sequence within a frame, and no value arrives after that.

// Emits 0 once `seconds` after subscribing, then completes.
Observable<int64_t> Timer(double seconds);
// Emits 0 after `dueSeconds`, then 1, 2, ... every `periodSeconds` (on a fixed grid: no drift).
Observable<int64_t> Timer(double dueSeconds, double periodSeconds);
// Emits 0, 1, 2, ... every `seconds`, the first one `seconds` after subscribing.
Observable<int64_t> Interval(double seconds);
// Emits the frame number once per frame, from the frame after subscribing on.
Observable<int64_t> EveryUpdate();

}  // namespace eng::Rx
