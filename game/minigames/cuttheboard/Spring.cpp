/*
 * Plays the hop animation, if an animator is set, and a squeak.
 */
#include "game/minigames/cuttheboard/Spring.h"

#include "engine/audio/Audio.h"

namespace mischief::cuttheboard {

void Spring::Hop() {
  if (_animator) _animator->Play("Hop");
  eng::Audio::Shared().Play("squeak");
}

}  // namespace mischief::cuttheboard
