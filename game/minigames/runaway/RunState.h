#pragma once

namespace mischief::runaway {

// The chase's own modes, kept by the manager, the character and the chaser alike.
enum class RunState { start, game, tutorial, gameClear, gameOver };

}  // namespace mischief::runaway
