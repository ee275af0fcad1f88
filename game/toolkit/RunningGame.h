#pragma once
#include <functional>
#include <memory>
#include <optional>

namespace mischief {

// The state of the running mini-game as the toolkit's behaviours read it. The values are those
// of the mini-game state enumeration (Prepare 0 ... Win 6); the toolkit sits below the mini-game
// base, so the level loop plugs the real source in through SetSource.
struct RunningGame {
  static constexpr int PREPARE = 0;
  static constexpr int PLAYING = 1;
  static constexpr int PAUSED = 2;
  static constexpr int PRE_GAME_OVER = 3;
  static constexpr int GAME_OVER = 4;
  static constexpr int TRANSITION = 5;
  static constexpr int WIN = 6;

  // Returns the running mini-game's state, or nothing when no mini-game runs.
  using Source = std::function<std::optional<int>()>;
  static void SetSource(Source source);
  static std::optional<int> State();
  // An absent mini-game is never Playing.
  static bool IsPlaying() { return State() == PLAYING; }
  static bool IsIn(int state) { return State() == state; }
};

}  // namespace mischief
