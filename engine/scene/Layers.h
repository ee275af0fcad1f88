#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

// Object layers 0..31, used by camera culling, physics collision filtering and queries.
// Layers 0..5 have fixed names; the game names the others with SetLayerName.
namespace Layers {
inline constexpr int DEFAULT = 0;
inline constexpr int TRANSPARENT_FX = 1;
inline constexpr int IGNORE_RAYCAST = 2;
inline constexpr int WATER = 4;
inline constexpr int UI = 5;
inline constexpr uint32_t ALL = 0xFFFFFFFFu;

void SetLayerName(int layer, std::string name);
// -1 when no layer has that name.
int NameToLayer(std::string_view name);
std::string LayerToName(int layer);
uint32_t GetMask(std::initializer_list<std::string_view> names);
// The layer of that name, naming the first unnamed layer from FIRST_FREE on when there is none
// yet (so game code can ask for "Box" without a central table); -1 when every layer is taken.
inline constexpr int FIRST_FREE = 8;
int Claim(std::string_view name);
inline uint32_t Bit(int layer) {
  return layer >= 0 && layer < 32 ? (1u << layer) : 0u;
}
}  // namespace Layers

}  // namespace eng
