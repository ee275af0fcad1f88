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
inline uint32_t Bit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
}  // namespace Layers

}  // namespace eng
