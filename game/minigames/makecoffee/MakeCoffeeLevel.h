#pragma once
#include "game/minigames/makecoffee/MakeCoffeeLayout.h"

namespace mischief::makecoffee {

class MakeCoffeeGameManger;

// Emitters, rocks, start holes, checkpoints and the cup's place of a level, laid onto a fresh
// copy of the template (under the manager's levelRoot).
void LayOutLevel(MakeCoffeeGameManger& game, const MakeCoffeeLayout& level);

// How many drops each emitter pours, the drops' scale and life.
inline constexpr int DROPS_PER_EMITTER = 320;
inline constexpr float DROP_SPRITE = 4.0f;  // the soft sprite against the body's width
inline constexpr float DROP_SIZE = 0.45f;
inline constexpr float DROP_RADIUS = 0.22f;  // local: about 0.1 in the world

}  // namespace mischief::makecoffee
