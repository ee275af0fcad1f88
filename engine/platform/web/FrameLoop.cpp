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

}  // namespace

void RunFrameLoop(std::function<bool()> frame) {
  // Kept for as long as the page runs: the loop may call it until the tab closes.
  static std::function<bool()> current;
  current = std::move(frame);
  // 0 fps: the browser's animation frames. Simulating an infinite loop keeps the caller's stack.
  emscripten_set_main_loop_arg(&Step, &current, 0, 1);
}

}  // namespace eng
