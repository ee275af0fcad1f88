#pragma once
#include <functional>

#include "engine/scene/World.h"
#include "game/services/AdEvents.h"

namespace mischief {

// Whether data may leave the device. A consent panel that finds no consent closes the gate until
// the player presses OK; otherwise (consent given on an earlier start, or no panel in this world)
// it stands open. What sends data off the device (the ad network's loads, attribution, the
// analytics upload) starts through WhenOpen, so none of it runs before consent and all of it
// starts at once after.
class ConsentGate final : public eng::WorldSystem {
 public:
  explicit ConsentGate(eng::World&) {}
  static ConsentGate& Of(eng::World& world) { return world.System<ConsentGate>(); }

  bool IsOpen() const { return open_; }
  void Close();
  // Runs what waited, in the order it was asked for.
  void Open();
  // At once while the gate is open, else when it opens; dropped when the owner goes first.
  void WhenOpen(std::function<void()> fn, ListenerOwner owner = {});

 private:
  bool open_ = true;
  CallbackList<> waiting_;
};

}  // namespace mischief
