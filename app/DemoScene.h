#pragma once
#include "engine/input/PointerEvent.h"
#include "engine/render/Batch2D.h"

namespace eng {
class World;
}

namespace mischief {

// The placeholder scene shown until the game's own scenes exist: lit primitives on a ground
// plane with fog, a sun, a few sparkles and a hand-built UI panel with a button.
void BuildDemoScene(eng::World& world);

// The demo's UI: a panel and a button that lights up under the mouse and darkens while pressed.
class DemoOverlay {
 public:
  void OnPointer(const eng::PointerEvent& e);
  // Rebuilds the batch for the current screen size.
  void Build(eng::Batch2D& batch) const;
  int clicks() const { return clicks_; }

 private:
  eng::Vec2 pointer_{-1.0f, -1.0f};
  bool pressed_ = false;
  int clicks_ = 0;
  bool OverButton() const;
};

}  // namespace mischief
