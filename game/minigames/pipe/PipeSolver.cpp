/*
 * Finds by exhaustive search which placings of the loose ends win. SolvePipes fills the sockets
 * one after another with ends that Reaches allows, and ChainEnd follows the water through each
 * full placing to sort it. All indices follow the order of AllPipes.
 */
#include "game/minigames/pipe/PipeSolver.h"

#include <functional>

namespace mischief::pipe {

// The pointers lead into the layout, so the list is valid only while the layout lives and its
// pieces are not moved.
std::vector<const PipePiece*> AllPipes(const PipeLayout& layout) {
  std::vector<const PipePiece*> all{&layout.start};
  for (const PipePiece& p : layout.pieces) all.push_back(&p);
  return all;
}

// An index out of range gives false. The snap radius is not added to the length.
bool Reaches(const PipeLayout& layout, size_t end, size_t socket) {
  const auto all = AllPipes(layout);
  if (end >= all.size() || socket >= all.size()) return false;
  const PipePiece& e = *all[end];
  const PipePiece& s = *all[socket];
  return e.HasEnd() && s.HasSocket() && glm::length(*s.socket - *e.pivot) <= e.length;
}

// With placing {-1, 0, 1}, end 0 sits in socket 1 and end 1 in socket 2, so the water runs 0, 1, 2
// and the result is 2.
size_t ChainEnd(const PipeLayout& layout, const PipePlacing& placing) {
  const size_t n = AllPipes(layout).size();
  size_t at = 0;
  // Each socket holds one end and the start has none, so the chain visits a pipe at most once.
  for (size_t steps = 0; steps < n; ++steps) {
    // n is no valid index and marks that no socket holds this pipe's end.
    size_t next = n;
    for (size_t s = 0; s < placing.size(); ++s)
      if (placing[s] == static_cast<int>(at)) next = s;
    if (next == n) break;
    at = next;
  }
  return at;
}

PipeSolution SolvePipes(const PipeLayout& layout) {
  const auto all = AllPipes(layout);
  std::vector<size_t> sockets;
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i]->HasSocket()) sockets.push_back(i);
  PipeSolution out;
  PipePlacing placing(all.size(), -1);
  std::vector<bool> used(all.size(), false);
  // Backtracking over sockets[k]: a socket that no free end reaches closes the branch without
  // recording anything. An end may also take its own pipe's socket, which cuts that pipe off from
  // the start.
  std::function<void(size_t)> place = [&](size_t k) {
    if (k == sockets.size()) {
      const size_t last = ChainEnd(layout, placing);
      (all[last]->final ? out.right : out.wrong).push_back(placing);
      return;
    }
    for (size_t e = 0; e < all.size(); ++e) {
      if (used[e] || !Reaches(layout, e, sockets[k])) continue;
      used[e] = true;
      placing[sockets[k]] = static_cast<int>(e);
      place(k + 1);
      // Both marks are undone so that the next end tried finds the state as it was.
      placing[sockets[k]] = -1;
      used[e] = false;
    }
  };
  // Without sockets, place(0) would record an empty placing as wrong; skipping it leaves both
  // lists empty.
  if (!sockets.empty()) place(0);
  return out;
}

}  // namespace mischief::pipe
