#include "engine/platform/FrameLoop.h"

#include <emscripten.h>

#include <cstdio>
#include <exception>

namespace eng {
namespace {

void Step(void* arg) {
  auto* frame = static_cast<std::function<bool()>*>(arg);
  try {
    if (!(*frame)()) emscripten_cancel_main_loop();
  } catch (const std::exception& e) {
    // The page would see only a number: say what went wrong, and stop.
    std::fprintf(stderr, "mischief: stopped by an error: %s\n", e.what());
    emscripten_cancel_main_loop();
    emscripten_force_exit(1);
  }
}

// Kept for as long as the page runs: the loop may call it until the tab closes.
std::function<bool()>& Current() {
  static std::function<bool()> current;
  return current;
}

}  // namespace

// A hidden tab gets no animation frames: the page runs one frame itself when the tab is hidden,
// so the game sees it go to the background (pause, reminders, saves) at once.
extern "C" EMSCRIPTEN_KEEPALIVE void eng_run_frame() {
  if (Current()) Step(&Current());
}

void RunFrameLoop(std::function<bool()> frame) {
  std::function<bool()>& current = Current();
  current = std::move(frame);
  // 0 fps: the browser's animation frames. Simulating an infinite loop keeps the caller's stack.
  emscripten_set_main_loop_arg(&Step, &current, 0, 1);
}

}  // namespace eng
