/*
 * Turns trigger contacts into Pressed and Released calls. An arrival sinks the switch at once,
 * while the last remembered departure only starts a delayed release, which SwitchUp completes.
 * isInterval marks that release as pending, and clearing it calls the release off.
 */
#include "game/minigames/exitfromroom/FloorSwitch.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/exitfromroom/Animal.h"
#include "game/minigames/exitfromroom/Hunter.h"

namespace mischief::exitfromroom {

void FloorSwitch::Start() {
  // The raised position, which presses sink from and SwitchUp restores, so it must be read before
  // the first press.
  offset = transform().localPosition();
  if (!mesh) mesh = gameObject().GetComponentInChildren<eng::MeshRenderer>(true);
}

bool FloorSwitch::Counts(const eng::Collider& c) {
  const eng::GameObject& go = c.gameObject();
  return go.GetComponent<Animal>() || go.GetComponent<Hunter>();
}

void FloorSwitch::OnTriggerEnter(eng::Collider& other) {
  if (!Counts(other)) return;
  if (bDown) {
    isInterval = false;
    return;
  }
  if (!mesh || !mesh->sharedMaterial()) return;
  contactList.emplace_back(&other);
  transform().SetLocalPosition(offset - eng::Vec3(0, PRESS_DEPTH, 0));
  bDown = true;
  Pressed();
}

void FloorSwitch::OnTriggerExit(eng::Collider& other) {
  if (!bDown || !Counts(other)) return;
  std::erase_if(contactList, [&](const eng::Ref<eng::Collider>& c) { return c.Get() == &other; });
  Left();
}

void FloorSwitch::Left() {
  if (!contactList.empty()) return;
  isInterval = true;
  // Restarts the wait, so an older pending release cannot fire early.
  CancelInvoke();
  Invoke(RELEASE_DELAY, [this] { SwitchUp(); });
}

// A remembered collider that is destroyed or switched off on the switch (an animal killed or
// caught there) sends no exit; it counts as having left, or the switch would stay down.
void FloorSwitch::Update() {
  if (!bDown || contactList.empty()) return;
  const size_t before = contactList.size();
  std::erase_if(contactList, [](const eng::Ref<eng::Collider>& c) {
    return !c || !c->IsActiveAndEnabled() || c->gameObject().IsDestroying();
  });
  if (contactList.size() != before) Left();
}

void FloorSwitch::SwitchUp() {
  // An arrival during the wait has cleared isInterval, and the switch then stays down.
  if (!isInterval) return;
  isInterval = false;
  transform().SetLocalPosition(offset);
  bDown = false;
  Released();
}

}  // namespace mischief::exitfromroom
