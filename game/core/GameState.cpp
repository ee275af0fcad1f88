/*
 * Turns a mini-game state into a fixed text name.
 */
#include "game/core/GameState.h"

namespace mischief {

const char* GameStateName(GameState state) {
  switch (state) {
    case GameState::Prepare: return "Prepare";
    case GameState::Playing: return "Playing";
    case GameState::Paused: return "Paused";
    case GameState::PreGameOver: return "PreGameOver";
    case GameState::GameOver: return "GameOver";
    case GameState::Transition: return "Transition";
    case GameState::Win: return "Win";
  }
  // Catches numbers cast to GameState that match no enumerator; the switch itself has no default.
  return "Unknown";
}

}  // namespace mischief
