#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief {

// The small "Progress could not be saved" line shown over every screen while a store cannot be
// written (Stores::SaveFailing); it goes away once a save lands again. It takes no touches.
class SaveFailureNotice final : public eng::Component {
 public:
  static constexpr const char* TEXT = "Progress could not be saved";
  static inline eng::Ref<SaveFailureNotice> Singleton;

  // Made once, on a canvas of its own that survives scene loads.
  static void EnsureExists();

  eng::Ref<eng::GameObject> notice;

 protected:
  void Update() override;
  void OnDestroy() override;
};

}  // namespace mischief
