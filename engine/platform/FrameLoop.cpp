#include "engine/platform/FrameLoop.h"

namespace eng {

void RunFrameLoop(std::function<bool()> frame) {
  while (frame()) {
  }
}

}  // namespace eng
