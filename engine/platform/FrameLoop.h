#pragma once
#include <functional>

namespace eng {

// How the frames of a loop follow each other.
enum class FramePacing {
  Display,  // one frame per displayed frame (the caller paces a desktop loop itself)
  Unpaced,  // as fast as the machine goes: a headless run
};

// Runs `frame` until it returns false. On the desktop this is a plain loop and returns when
// `frame` says stop. In the browser the page's animation frames drive it: the call never returns,
// and a false from `frame` stops the frames; an unpaced loop runs as many frames as fit in a
// slice of each animation frame, so the page stays responsive. The caller's stack stays alive for
// `frame` to use only when no function between main and the caller has anything to destroy: the
// browser leaves them by an unwind that frees the frames of those that do.
void RunFrameLoop(std::function<bool()> frame, FramePacing pacing = FramePacing::Display);

}  // namespace eng
