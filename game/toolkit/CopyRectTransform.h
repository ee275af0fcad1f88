#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace mischief {

// Keeps a UI rectangle on another one, 10 units larger each way (a frame around a bubble).
class CopyRectTransform : public eng::Component {
 public:
  eng::Ref<eng::RectTransform> objRectTransform;
  eng::Ref<eng::RectTransform> rectTransform;

 protected:
  void Update() override;
};

}  // namespace mischief
