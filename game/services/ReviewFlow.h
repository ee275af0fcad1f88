#pragma once
#include <functional>
#include <memory>

#include "engine/time/Coroutine.h"
#include "game/services/InAppReviewService.h"

namespace mischief {

// The review sequence shared by the two prompt components: request the flow, wait for it, and
// without an error launch it and wait again. With logErrors the failures are written as the
// settings-store prompt reports them. `finished` runs when the sequence ends, however it ends.
eng::Coroutine RunReviewFlow(std::shared_ptr<InAppReviewService> service, bool logErrors,
                             std::function<void()> finished = nullptr);

}  // namespace mischief
