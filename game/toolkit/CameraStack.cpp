/*
 * Makes one camera per view through BuildCamera, counting the depth down from the first view to
 * the last.
 */
#include "game/toolkit/CameraStack.h"

namespace mischief {

std::vector<eng::Ref<eng::GameObject>> BuildCameraStack(eng::Transform& parent,
                                                        std::span<const StackedView> views,
                                                        const eng::Color& background,
                                                        float farClip) {
  std::vector<eng::Ref<eng::GameObject>> out;
  out.reserve(views.size());
  for (size_t i = 0; i < views.size(); ++i) {
    // Three views get depths 4, 3 and 2: the base 2 plus 2, 1 and 0. The unsigned subtraction
    // cannot wrap, as `i` is below the size inside the loop.
    const float depth = CAMERA_STACK_BASE_DEPTH + static_cast<float>(views.size() - 1 - i);
    const StackedView& v = views[i];
    eng::Camera& cam = BuildCamera(parent, v.name, v.view,
                                   {.fieldOfView = v.fieldOfView,
                                    .depth = depth,
                                    .farClip = farClip,
                                    .background = background});
    out.emplace_back(&cam.gameObject());
  }
  return out;
}

}  // namespace mischief
