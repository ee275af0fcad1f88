/*
 * Sorts a touched object by layer and tag together; a match on one alone gives None.
 */
#include "game/minigames/cuttheboard/ContactKinds.h"

#include "game/toolkit/FixedLayers.h"

namespace mischief::cuttheboard {

ContactKind KindOfContact(const eng::GameObject& o) {
  if (o.layer == FixedLayers::HAZARD &&
      (o.CompareTag("Fire") || o.CompareTag("Bomb") || o.CompareTag("Bullet")))
    return o.CompareTag("Bullet") ? ContactKind::Bullet : ContactKind::Burn;
  // A dead dog keeps its tag, but Die moves it to OUT_OF_PLAY, so it no longer counts as an
  // animal.
  if (o.layer == FixedLayers::ANIMAL && o.CompareTag("Animal")) return ContactKind::Animal;
  if (o.layer == FixedLayers::HAZARD && o.CompareTag("Needle")) return ContactKind::Needle;
  if (o.layer == FixedLayers::SPRING && o.CompareTag("Spring")) return ContactKind::Spring;
  if (o.layer == FixedLayers::HAZARD && o.CompareTag("Saw")) return ContactKind::Saw;
  return ContactKind::None;
}

}  // namespace mischief::cuttheboard
