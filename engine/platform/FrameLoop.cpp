/*
 * Calls `frame` back to back, leaving the pacing argument unused.
 */
#include "engine/platform/FrameLoop.h"

namespace eng {

void RunFrameLoop(std::function<bool()> frame, FramePacing) {
  while (frame()) {
  }
}

}  // namespace eng
