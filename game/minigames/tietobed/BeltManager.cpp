/*
 * Turns two lists of points into straps and buckles, pairing them by index, and reports when the
 * buckles are filled. Shuffling both lists before pairing is what lets the straps cross. The work
 * runs from Start or from an earlier direct call to Build, whichever comes first, and a flag stops
 * it running twice. The game manager polls the connection check afterwards.
 */
#include "game/minigames/tietobed/BeltManager.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "game/toolkit/MyExtension.h"
#include "game/toolkit/StretchBetween.h"

namespace mischief::tietobed {

namespace {
constexpr size_t BUCKLE_STRAP_MATERIAL = 1;
// Each strap's body lies this much higher than the one before, so that crossing straps never
// share a plane.
constexpr float STRAP_LAYER = 0.012f;
}  // namespace

void BeltManager::Start() {
  Build();
}

bool BeltManager::Build() {
  if (built_) return true;
  if (colors.empty()) {
    // Colours are used in turn (colours[i mod count]): without one no strap can be made.
    eng::LogLine(
        "TieToBed: BeltManager field colors is empty: the straps need at least one colour");
    return false;
  }
  // Set before the loop, so a later call returns true at once and cannot add a second set of
  // straps, even if some pairs below are skipped.
  built_ = true;
  MyExtension::Shuffle(lefts);
  MyExtension::Shuffle(rights);
  min = static_cast<int>(std::min(lefts.size(), rights.size()));
  for (int i = 0; i < min; ++i) {
    const size_t k = static_cast<size_t>(i);
    // With four colours, a fifth strap would wrap round to the first one (4 % 4 = 0).
    const eng::Color c = colors[k % colors.size()];
    if (!lefts[k] || !rights[k] || !beltPrefab || !connectPointPrefab) continue;
    eng::GameObject& beltObject = beltPrefab.Instantiate(beltRoot ? beltRoot.Get() : &transform());
    BeltView* belt = beltObject.GetComponent<BeltView>();
    if (!belt) continue;
    belt->SetPosition(lefts[k]->position(), true);
    belt->SetColor(c);
    if (auto* body = beltObject.GetComponent<StretchBetween>())
      body->offset = eng::Vec3(0.0f, STRAP_LAYER * float(i), 0.0f);
    eng::GameObject& buckle =
        connectPointPrefab.Instantiate(rights[k]->position(), eng::Quat(1, 0, 0, 0), &transform());
    if (auto* r = buckle.GetComponentInChildren<eng::MeshRenderer>())
      r->material(BUCKLE_STRAP_MATERIAL).SetColor(c);
    Connectable* target = buckle.GetComponent<Connectable>();
    if (!target) continue;
    connectables.emplace_back(target);
    belt->SetPreSelectedTarget(*target);
    _Belts.emplace_back(belt);
  }
  return true;
}

bool BeltManager::IsAllConnected() const {
  // An empty list must fail here: the loop below would find nothing unconnected and report
  // success.
  if (connectables.empty()) return false;
  for (const auto& c : connectables)
    if (!c || !c->IsConnected()) return false;
  return true;
}

}  // namespace mischief::tietobed
