/*
 * Keeps one replaceable callback in a function-local static, built on first use, and calls it
 * afresh for each query, so no state is cached here.
 */
#include "game/toolkit/RunningGame.h"

namespace mischief {

namespace {
RunningGame::Source& CurrentSource() {
  static RunningGame::Source source;
  return source;
}
}  // namespace

void RunningGame::SetSource(Source source) {
  CurrentSource() = std::move(source);
}

std::optional<int> RunningGame::State() {
  const Source& s = CurrentSource();
  // An empty source reads the same as no mini-game running.
  if (!s) return std::nullopt;
  return s();
}

}  // namespace mischief
