#include "engine/platform/FrameLoop.h"

#include <emscripten.h>

#include <cstdio>
#include <exception>

namespace eng {
namespace {

// The share of an animation frame an unpaced loop keeps: the rest is the page's (its events, the
// fetches the game waits on, the test driving it).
constexpr double UNPACED_SLICE_MS = 12.0;

struct Loop {
  std::function<bool()> frame;
  FramePacing pacing = FramePacing::Display;
};

// Kept for as long as the page runs: the loop may call it until the tab closes.
Loop& Current() {
  static Loop current;
  return current;
}

// One frame; false once the loop has stopped.
bool RunOne(Loop& loop) {
  try {
    if (loop.frame()) return true;
    emscripten_cancel_main_loop();
  } catch (const std::exception& e) {
    // The page would see only a number: say what went wrong, and stop.
    std::fprintf(stderr, "mischief: stopped by an error: %s\n", e.what());
    emscripten_cancel_main_loop();
    emscripten_force_exit(1);
  }
  loop.frame = nullptr;
  return false;
}

void Step(void* arg) {
  Loop& loop = *static_cast<Loop*>(arg);
  if (!loop.frame) return;
  if (loop.pacing == FramePacing::Display) {
    RunOne(loop);
    return;
  }
  const double start = emscripten_get_now();
  while (RunOne(loop) && emscripten_get_now() - start < UNPACED_SLICE_MS) {
  }
}

}  // namespace

// A hidden tab gets no animation frames: the page runs one frame itself when the tab is hidden,
// so the game sees it go to the background (pause, reminders, saves) at once.
extern "C" EMSCRIPTEN_KEEPALIVE void eng_run_frame() {
  if (Current().frame) RunOne(Current());
}

void RunFrameLoop(std::function<bool()> frame, FramePacing pacing) {
  Loop& current = Current();
  current.frame = std::move(frame);
  current.pacing = pacing;
  // 0 fps: the browser's animation frames. Simulating an infinite loop keeps the caller's stack.
  emscripten_set_main_loop_arg(&Step, &current, 0, 1);
}

}  // namespace eng
