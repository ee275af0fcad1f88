#pragma once
#include <vector>

#include "game/minigames/pipe/PipeLayout.h"

namespace mischief::pipe {

// The pipes of a layout as one list: index 0 is the tank's start pipe, index i > 0 is
// pieces[i - 1].
std::vector<const PipePiece*> AllPipes(const PipeLayout& layout);

// Whether the loose end of pipe `end` can be dropped onto the socket of pipe `socket`: the
// socket lies within the hose's length of its pivot (the layout check keeps every socket well
// inside or well beyond that).
bool Reaches(const PipeLayout& layout, size_t end, size_t socket);

// A complete placing: for each pipe (AllPipes order), the pipe whose loose end sits in its
// socket, or -1 (a pipe without a socket).
using PipePlacing = std::vector<int>;

// Where the water goes under a placing: from the start pipe into the pipe whose socket holds
// its end, and on, to the pipe whose end is free or which has none. Returns that last pipe.
size_t ChainEnd(const PipeLayout& layout, const PipePlacing& placing);

// Every complete placing (each socket taken by a different end within reach), split by whether
// its chain ends at the final pipe (a win) or elsewhere (a spill: the prank is lost).
struct PipeSolution {
  std::vector<PipePlacing> right;
  std::vector<PipePlacing> wrong;
};
PipeSolution SolvePipes(const PipeLayout& layout);

}  // namespace mischief::pipe
