#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace eng {
class World;
}

namespace mischief {

// How a bot touches the screen: the same pointer input a finger gives, in window pixels
// (top-left origin). The autoplay player turns these into injected pointer events.
class AutoplayFinger {
 public:
  virtual ~AutoplayFinger() = default;
  virtual void Down(eng::Vec2 screen) = 0;
  virtual void Move(eng::Vec2 screen) = 0;
  virtual void Up(eng::Vec2 screen) = 0;
  // Down now, up on the next frame.
  virtual void Tap(eng::Vec2 screen) = 0;
  virtual bool IsDown() const = 0;
};

// What one mini-game kind's bot does: called every frame while that kind's stage is playing and
// no other screen (clear, failure, advertisement) covers it. It looks at the scene (managers,
// objects, cameras) and touches through the finger, as a player would; it never calls the
// game's operations directly.
class AutoplayStrategy {
 public:
  virtual ~AutoplayStrategy() = default;
  virtual void Step(eng::World& world, AutoplayFinger& finger) = 0;
  // Asked before the first Step of a level the player means to lose (the soaks' losing share).
  // A strategy that can make its kind fail plays to that failure from then on and says true;
  // one that cannot says false, and the player presses the level's Skip instead.
  virtual bool PlayToLose() { return false; }
};

// The strategies of the kinds in this build, by kind name (the catalogue's kind names) or by a
// scene name for scenes that are not stages (the town).
namespace AutoplayRegistry {
using Factory = std::function<std::unique_ptr<AutoplayStrategy>()>;
void Register(const std::string& name, Factory factory);
std::unique_ptr<AutoplayStrategy> Create(const std::string& name);
bool Has(const std::string& name);
}  // namespace AutoplayRegistry

}  // namespace mischief
