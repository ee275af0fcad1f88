#pragma once
#include <cstdint>

namespace eng {

// Counts of the scene changes a system keeping its own copy of the scene (physics) must pick
// up: any transform set (a pose, a parent) and any object marked for destruction. Equal counts
// at two moments mean none of these happened in between, so the copy is still true.
class SceneChanges {
 public:
  static uint64_t Moves() { return moves_; }
  static uint64_t Removals() { return removals_; }
  static void NoteMove() { ++moves_; }
  static void NoteRemoval() { ++removals_; }

 private:
  static inline uint64_t moves_ = 0;
  static inline uint64_t removals_ = 0;
};

}  // namespace eng
