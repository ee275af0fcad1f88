#pragma once
// Everything of the reactive module at once.
#include "engine/reactive/Combine.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/reactive/Timers.h"
