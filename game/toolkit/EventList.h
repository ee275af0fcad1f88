#pragma once
#include "engine/ui/UiEvent.h"

namespace mischief {

// An ordered list of argument-free callbacks that scene data and code add to; Invoke calls each
// in order. A callback added with an owner's life token goes with its owner.
using EventList = eng::UiEvent<>;

}  // namespace mischief
