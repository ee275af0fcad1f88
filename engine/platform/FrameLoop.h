#pragma once
#include <functional>

namespace eng {

// Runs `frame` once per displayed frame until it returns false. On the desktop this is a plain
// loop and returns when `frame` says stop. In the browser the page's animation frames drive it:
// the call never returns, and a false from `frame` stops the frames. The caller's stack stays
// alive for `frame` to use only when no function between main and the caller has anything to
// destroy: the browser leaves them by an unwind that frees the frames of those that do.
void RunFrameLoop(std::function<bool()> frame);

}  // namespace eng
