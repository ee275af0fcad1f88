#pragma once
#include <cstdint>

namespace mischief {

// The state of the running mini-game. Input handlers act only while Playing.
enum class GameState : int32_t {
  Prepare = 0,      // created, start delay running
  Playing = 1,      // the player may act
  Paused = 2,       // declared; no mini-game enters it
  PreGameOver = 3,  // outcome decided, its animation runs
  GameOver = 4,     // lost
  Transition = 5,   // between two phases
  Win = 6,          // won
};

const char* GameStateName(GameState state);

}  // namespace mischief
