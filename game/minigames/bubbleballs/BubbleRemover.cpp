/*
 * Turns a held pointer into pops. Each physics step joins the previous pointer position to the
 * current one, casts camera rays at points along that line and pops the bubbles they meet, calling
 * the OnRemove listeners after each. The position carried between steps is forgotten whenever
 * popping is not allowed, so a new press starts at its own point.
 */
#include "game/minigames/bubbleballs/BubbleRemover.h"

#include <algorithm>
#include <cmath>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/bubbleballs/Bubble.h"

namespace mischief::bubbleballs {

std::vector<Bubble*> BubbleRemover::BubblesAlong(const eng::Camera& cam, eng::Vec2 from,
                                                 eng::Vec2 to) {
  std::vector<Bubble*> out;
  // Rounding up keeps the rays at most PATH_STEP apart: a 20 pixel move gives n = 4, five rays 5
  // pixels apart. The minimum of 1 avoids dividing by zero for a still finger.
  const int n = std::max(1, static_cast<int>(std::ceil(glm::length(to - from) / PATH_STEP)));
  for (int i = 0; i <= n; ++i) {
    const eng::Vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(n));
    for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(
             cam.ScreenPointToRay(p), eng::Physics::INFINITY_DISTANCE,
             eng::Physics::DEFAULT_RAYCAST_LAYERS, eng::QueryTriggerInteraction::Ignore)) {
      if (!hit.collider || hit.collider->isTrigger()) continue;
      Bubble* b = hit.collider->gameObject().GetComponent<Bubble>();
      // Neighbouring rays can meet the same bubble, so it is listed once.
      if (b && !b->IsPopped() && std::find(out.begin(), out.end(), b) == out.end())
        out.push_back(b);
    }
  }
  return out;
}

void BubbleRemover::FixedUpdate() {
  const eng::Input& input = eng::Input::Get();
  // The loop's full-screen drag area takes every touch but is not "over UI": only real UI
  // elements (the reward button) keep the finger from popping.
  if (isLocked || !_Camera || !input.GetMouseButton(0) ||
      eng::EventSystem::Get().IsPointerOverGameObject()) {
    last_.reset();
    return;
  }
  const eng::Vec2 at = input.mousePosition();
  const eng::Vec2 from = last_.value_or(at);
  last_ = at;
  for (Bubble* b : BubblesAlong(*_Camera, from, at)) {
    b->Pop();
    for (const auto& f : OnRemove) f();
  }
}

}  // namespace mischief::bubbleballs
