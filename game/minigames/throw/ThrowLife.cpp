/*
 * Swaps which of an icon's two pictures is active; a reference that is not set is simply skipped.
 */
#include "game/minigames/throw/ThrowLife.h"

namespace mischief::throwprank {

void ThrowLife::UseLife() {
  if (NoLife) NoLife->SetActive(true);
  if (LifeRemain) LifeRemain->SetActive(false);
}

void ThrowLife::ResetLife() {
  if (NoLife) NoLife->SetActive(false);
  if (LifeRemain) LifeRemain->SetActive(true);
}

}  // namespace mischief::throwprank
