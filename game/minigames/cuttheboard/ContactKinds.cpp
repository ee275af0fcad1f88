#include "game/minigames/cuttheboard/ContactKinds.h"

#include "game/toolkit/GameLayers.h"

namespace mischief::cuttheboard {

ContactKind KindOfContact(const eng::GameObject& o) {
  if (o.layer == GameLayers::HAZARD &&
      (o.CompareTag("Fire") || o.CompareTag("Bomb") || o.CompareTag("Bullet")))
    return o.CompareTag("Bullet") ? ContactKind::Bullet : ContactKind::Burn;
  if (o.layer == GameLayers::ANIMAL && o.CompareTag("Animal")) return ContactKind::Animal;
  if (o.layer == GameLayers::HAZARD && o.CompareTag("Needle")) return ContactKind::Needle;
  if (o.layer == GameLayers::SPRING && o.CompareTag("Spring")) return ContactKind::Spring;
  if (o.layer == GameLayers::HAZARD && o.CompareTag("Saw")) return ContactKind::Saw;
  return ContactKind::None;
}

}  // namespace mischief::cuttheboard
