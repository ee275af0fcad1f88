#pragma once
#include "engine/scene/Object.h"
#include "game/toolkit/Connectable.h"

namespace mischief::pipe {

class PipeView;

// A pipe piece's socket: its inlet, where a loose end snaps in.
class PipeConnectable final : public Connectable {
 public:
  eng::Ref<PipeView> ownerPipe;
  PipeView* OwnerPipe() const { return ownerPipe.Get(); }
};

}  // namespace mischief::pipe
