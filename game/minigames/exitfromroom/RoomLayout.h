#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "game/core/DataSetReader.h"
#include "game/minigames/exitfromroom/AnimalType.h"

namespace mischief::exitfromroom {

// A rectangle on the floor: centre (x, z) and full size (w along x, d along z); in a layout file
// [x, z, width, depth] with a positive size.
struct FloorRect {
  float x = 0, z = 0, w = 0, d = 0;
  bool Contains(eng::Vec2 p, float margin = 0.0f) const {
    return p.x >= x - w * 0.5f - margin && p.x <= x + w * 0.5f + margin &&
           p.y >= z - d * 0.5f - margin && p.y <= z + d * 0.5f + margin;
  }
};

enum class MoveType { Top = 0, Bottom = 1, Left = 2, Right = 3, WalkTo = 4 };

// Field types of the room files: a rectangle, a room size [width, depth], names of animals and
// of patrol moves.
struct RoomSize {
  float width = 3.0f, depth = 5.0f;
};
void Read(const json& j, FloorRect& out, const Where& w);
void Read(const json& j, RoomSize& out, const Where& w);
void Read(const json& j, AnimalType& out, const Where& w);
void Read(const json& j, MoveType& out, const Where& w);

struct PatrolStep {
  MoveType type = MoveType::Top;
  float duration = 1.0f;
  float delay = 0.0f;
  std::optional<eng::Vec2> to;  // WalkTo only, and required there
  template <class V>
  void Visit(V&& v) {
    v("type", type, dataset::REQUIRED), v("duration", duration, dataset::REQUIRED),
        v("delay", delay, dataset::OPTIONAL), v("to", to, dataset::OPTIONAL);
  }
  void Check(const Where& w) const;
};

struct HunterDef {
  eng::Vec2 at{0.0f};
  float yaw = 0.0f;  // degrees; 0 faces +z
  int sightAngle = 90;
  float sightDistance = 1.0f;
  std::vector<PatrolStep> patrol;
  int look = 0;  // which person
  template <class V>
  void Visit(V&& v) {
    v("at", at, dataset::REQUIRED), v("yaw", yaw, dataset::OPTIONAL),
        v("sightAngle", sightAngle, dataset::OPTIONAL),
        v("sightDistance", sightDistance, dataset::OPTIONAL),
        v("patrol", patrol, dataset::OPTIONAL), v("look", look, dataset::OPTIONAL);
  }
  void Check(const Where& w) const;
};

struct CageDef {
  eng::Vec2 at{0.0f};
  AnimalType animal = AnimalType::Pig;
  template <class V>
  void Visit(V&& v) {
    v("at", at, dataset::REQUIRED), v("animal", animal, dataset::REQUIRED);
  }
};

struct DoorDef {
  FloorRect at;         // the doorway the panel fills
  eng::Vec2 key{0.0f};  // where its key lies
  template <class V>
  void Visit(V&& v) {
    v("at", at, dataset::REQUIRED), v("key", key, dataset::REQUIRED);
  }
};

struct PusherDef {
  eng::Vec2 switchAt{0.0f};
  eng::Vec2 at{0.0f};  // the bar's fixed end
  float yaw = 0.0f;    // the bar extends along this heading
  float minLength = 0.1f, maxLength = 1.0f;
  float pushSpeed = 3.0f, pullSpeed = 0.5f;  // length units per second
  template <class V>
  void Visit(V&& v) {
    v("switch", switchAt, dataset::REQUIRED), v("at", at, dataset::REQUIRED),
        v("yaw", yaw, dataset::OPTIONAL), v("minLength", minLength, dataset::OPTIONAL),
        v("maxLength", maxLength, dataset::REQUIRED), v("pushSpeed", pushSpeed, dataset::OPTIONAL),
        v("pullSpeed", pullSpeed, dataset::OPTIONAL);
  }
  void Check(const Where& w) const;
};

struct PitfallDef {
  eng::Vec2 switchAt{0.0f};
  FloorRect at;                                   // the pit
  float openSpeed = 240.0f, closeSpeed = 120.0f;  // degrees per second
  template <class V>
  void Visit(V&& v) {
    v("switch", switchAt, dataset::REQUIRED), v("at", at, dataset::REQUIRED),
        v("openSpeed", openSpeed, dataset::OPTIONAL),
        v("closeSpeed", closeSpeed, dataset::OPTIONAL);
  }
  void Check(const Where& w) const;
};

struct CurrentDef {
  FloorRect at;
  bool on = true;
  eng::Vec2 switchAt{0.0f};
  template <class V>
  void Visit(V&& v) {
    v("at", at, dataset::REQUIRED), v("on", on, dataset::OPTIONAL),
        v("switch", switchAt, dataset::REQUIRED);
  }
};

// The line of animals: where its head starts, its heading, and the animals head first.
struct LineDef {
  eng::Vec2 at{0.0f};
  float yaw = 0.0f;
  std::vector<AnimalType> animals;
  template <class V>
  void Visit(V&& v) {
    v("at", at, dataset::REQUIRED), v("yaw", yaw, dataset::OPTIONAL),
        v("animals", animals, dataset::REQUIRED);
  }
  void Check(const Where& w) const;
};

// One escape room as data: a level layout of the kind (assets/exitfromroom/<name>.json, see
// LevelLayouts.h). The room spans x in [-width/2, width/2] and z in [-depth/2, depth/2] on the
// floor (y = 0); screen up is +z. Its outer walls are implied. Everything placed in it lies
// inside it.
struct RoomLayout {
  std::string name;
  RoomSize size;
  std::vector<FloorRect> walls;
  LineDef line;
  FloorRect exit;
  std::vector<HunterDef> hunters;
  std::vector<CageDef> cages;
  std::vector<DoorDef> doors;
  std::vector<PusherDef> pushers;
  std::vector<PitfallDef> pitfalls;
  std::vector<CurrentDef> currents;
  std::vector<eng::Vec2> shrinks;
  // Waypoints a bot may visit in order before heading for the exit (keys, switches, cages).
  std::vector<eng::Vec2> route;

  template <class V>
  void Visit(V&& v) {
    v("name", name, dataset::OPTIONAL), v("size", size, dataset::REQUIRED),
        v("walls", walls, dataset::OPTIONAL), v("line", line, dataset::REQUIRED),
        v("exit", exit, dataset::REQUIRED), v("hunters", hunters, dataset::OPTIONAL),
        v("cages", cages, dataset::OPTIONAL), v("doors", doors, dataset::OPTIONAL),
        v("pushers", pushers, dataset::OPTIONAL), v("pitfalls", pitfalls, dataset::OPTIONAL),
        v("currents", currents, dataset::OPTIONAL), v("shrinks", shrinks, dataset::OPTIONAL),
        v("route", route, dataset::OPTIONAL);
  }
  // Everything placed lies inside the room, and the exit does not cover the line's start.
  void Check(const Where& w) const;
};

}  // namespace mischief::exitfromroom
