#pragma once
#include <string>
#include <vector>

#include "game/core/DataSetReader.h"

namespace mischief::cardriving {

inline constexpr float ROAD_HALF_WIDTH = 8.0f;
inline constexpr float ROAD_LENGTH = 140.0f;

// A vehicle of the traffic: "left" comes toward the car (along -z), "right" overtakes it.
struct VehicleDef {
  std::string side;
  float x = 0.0f;
  float z = 0.0f;
  template <class V>
  void Visit(V&& v) {
    v("side", side, dataset::REQUIRED), v("x", x, dataset::REQUIRED), v("z", z, dataset::REQUIRED);
  }
  void Check(const Where& w) const;
};

struct PedestrianDef {
  float x = 0.0f;
  float z = 0.0f;
  bool walk = false;
  template <class V>
  void Visit(V&& v) {
    v("x", x, dataset::REQUIRED), v("z", z, dataset::REQUIRED), v("walk", walk, dataset::OPTIONAL);
  }
  void Check(const Where& w) const;
};

// One road: its traffic and pedestrians (assets/cardriving/<name>.json).
struct CarDrivingLayout {
  std::vector<VehicleDef> traffic;
  std::vector<PedestrianDef> pedestrians;
  template <class V>
  void Visit(V&& v) {
    v("traffic", traffic, dataset::REQUIRED), v("pedestrians", pedestrians, dataset::OPTIONAL);
  }
};

}  // namespace mischief::cardriving
