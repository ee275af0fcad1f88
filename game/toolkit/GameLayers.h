#pragma once
#include <cstdint>

#include "engine/scene/Layers.h"

namespace eng {
class GameObject;
}

namespace mischief {

// The object layers the mini-games name. A kind that puts objects on them calls Name() once
// (its registration does), so layer masks read by name find them.
namespace GameLayers {
inline constexpr int PLAYER = 8;       // "Player": a face or body the tools paint on
inline constexpr int BOARD = 9;        // "Board": what a coverage probe reads
inline constexpr int SCENE_VIEW = 10;  // "SceneView": drawn only while the room is shown
inline constexpr int CLOSE_UP = 11;    // "CloseUp": drawn only in the close-up of the work
inline constexpr int TREASURE = 12;    // "Treasure": what the magnifying glass finds

void Name();
// Puts `go` and everything below it on `layer`.
void SetLayerRecursively(eng::GameObject& go, int layer);
// Every layer but `except`.
inline uint32_t AllBut(int except) {
  return eng::Layers::ALL & ~eng::Layers::Bit(except);
}
}  // namespace GameLayers

}  // namespace mischief
