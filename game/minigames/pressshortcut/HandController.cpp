/*
 * Switches, places and hides the hand's fingers as a group, skipping empty slots. Home positions
 * must be stored with SetInintialFingerPos before BackToInintialFingerPos can return to them.
 */
#include "game/minigames/pressshortcut/HandController.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace mischief::pressshortcut {
namespace {
// Passing true also reaches renderers on inactive children.
void Show(FingerDraggable& f, bool shown) {
  for (eng::MeshRenderer* r : f.gameObject().GetComponentsInChildren<eng::MeshRenderer>(true))
    r->SetEnabled(shown);
}
}  // namespace

// An n past the list turns every finger on; zero or less turns all off.
void HandController::SetUpNumberOfFinger(int n) {
  for (size_t i = 0; i < fingers.size(); ++i) {
    FingerDraggable* f = fingers[i].Get();
    if (!f) continue;
    const bool on = static_cast<int>(i) < n;
    f->isDraggable = on;
    f->SetEnabled(on);
    Show(*f, on);
  }
}

void HandController::SetInintialFingerPos() {
  for (size_t i = 0; i < fingers.size(); ++i) {
    FingerDraggable* f = fingers[i].Get();
    if (!f) continue;
    f->SetOriginalPos();
    // The end fingers, and those beside an empty slot, get null for that side.
    eng::Transform* left = i > 0 && fingers[i - 1] ? &fingers[i - 1]->transform() : nullptr;
    eng::Transform* right =
        i + 1 < fingers.size() && fingers[i + 1] ? &fingers[i + 1]->transform() : nullptr;
    f->SetUpConstraint(&transform(), left, right);
  }
}

void HandController::BackToInintialFingerPos() {
  for (auto& f : fingers)
    if (f) f->BackToOriginalPos();
}

void HandController::DisableFingers() {
  for (auto& f : fingers)
    if (f) Show(*f, false);
}

}  // namespace mischief::pressshortcut
