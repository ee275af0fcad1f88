/*
 * Keeps one table of 32 layer names and turns names into indices and bit masks. An empty entry
 * marks an unnamed layer, which Claim may fill.
 */
#include "engine/scene/Layers.h"

#include <array>

namespace eng::Layers {

namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

void SetLayerName(int layer, std::string name) {
  // Layers 0 to 5 and indices out of range are silently ignored.
  if (layer >= 6 && layer < 32) Names()[static_cast<size_t>(layer)] = std::move(name);
}

int NameToLayer(std::string_view name) {
  // An empty name must not match the unnamed entries; among duplicates the lowest index wins.
  for (int i = 0; i < 32; ++i)
    if (!name.empty() && Names()[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerToName(int layer) {
  return layer >= 0 && layer < 32 ? Names()[static_cast<size_t>(layer)] : std::string();
}

int Claim(std::string_view name) {
  if (name.empty()) return -1;
  if (const int layer = NameToLayer(name); layer >= 0) return layer;
  // With 8 and up unnamed, a first Claim("Box") gives 8, a repeat gives 8 again, and another new
  // name gives 9.
  for (int i = FIRST_FREE; i < 32; ++i)
    if (Names()[static_cast<size_t>(i)].empty()) {
      Names()[static_cast<size_t>(i)] = std::string(name);
      return i;
    }
  return -1;
}

uint32_t GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  // An unknown name yields -1, for which Bit adds nothing; "Water" and "UI" give 16 | 32 = 48.
  for (auto n : names) mask |= Bit(NameToLayer(n));
  return mask;
}

}  // namespace eng::Layers
