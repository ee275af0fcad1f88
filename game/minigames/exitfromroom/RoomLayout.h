#pragma once
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/exitfromroom/AnimalType.h"

namespace mischief::exitfromroom {

// A rectangle on the floor: centre (x, z) and full size (w along x, d along z).
struct FloorRect {
  float x = 0, z = 0, w = 0, d = 0;
  bool Contains(eng::Vec2 p, float margin = 0.0f) const {
    return p.x >= x - w * 0.5f - margin && p.x <= x + w * 0.5f + margin &&
           p.y >= z - d * 0.5f - margin && p.y <= z + d * 0.5f + margin;
  }
};

enum class MoveType { Top = 0, Bottom = 1, Left = 2, Right = 3, WalkTo = 4 };

struct PatrolStep {
  MoveType type = MoveType::Top;
  float duration = 1.0f;
  float delay = 0.0f;
  eng::Vec2 to{0.0f};  // WalkTo only
};

struct HunterDef {
  eng::Vec2 at{0.0f};
  float yaw = 0.0f;  // degrees; 0 faces +z
  int sightAngle = 90;
  float sightDistance = 1.0f;
  std::vector<PatrolStep> patrol;
  int look = 0;  // which person
};

struct CageDef {
  eng::Vec2 at{0.0f};
  AnimalType animal = AnimalType::Pig;
};

struct DoorDef {
  FloorRect at;         // the doorway the panel fills
  eng::Vec2 key{0.0f};  // where its key lies
};

struct PusherDef {
  eng::Vec2 switchAt{0.0f};
  eng::Vec2 at{0.0f};  // the bar's fixed end
  float yaw = 0.0f;    // the bar extends along this heading
  float minLength = 0.1f, maxLength = 1.0f;
  float pushSpeed = 3.0f, pullSpeed = 0.5f;  // length units per second
};

struct PitfallDef {
  eng::Vec2 switchAt{0.0f};
  FloorRect at;                                   // the pit
  float openSpeed = 240.0f, closeSpeed = 120.0f;  // degrees per second
};

struct CurrentDef {
  FloorRect at;
  bool on = true;
  eng::Vec2 switchAt{0.0f};
};

// One escape room as data. The room spans x in [-width/2, width/2] and z in [-depth/2,
// depth/2] on the floor (y = 0); screen up is +z. Its outer walls are implied.
struct RoomLayout {
  std::string name;
  float width = 3.0f, depth = 5.0f;
  std::vector<FloorRect> walls;
  eng::Vec2 lineAt{0.0f};
  float lineYaw = 0.0f;
  std::vector<AnimalType> animals;  // head first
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
};

// A room file that cannot be used: a content error like the catalogue's, naming the file and
// the field: "assets/rooms/room03.json: field hunters[1].sightAngle: expected an integer in
// 1..360".
class RoomLayoutError : public CatalogueError {
 public:
  RoomLayoutError(std::string file, std::string field, const std::string& problem)
      : CatalogueError(std::move(file), -1, std::move(field), problem) {}
};

// Parses and checks a room; throws RoomLayoutError on the first problem (unknown fields too).
RoomLayout ParseRoomLayout(const std::string& jsonText, const std::string& file);
RoomLayout LoadRoomLayout(const std::string& path);

}  // namespace mischief::exitfromroom
