#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/town/TownItemSet.h"

namespace mischief {

// The town's room: a shell that fills with furniture in purchase order, and decorations that
// follow the room level (moving boxes that go once the room starts to fill, wallpaper,
// fairy lights, a cat asleep on the sofa when everything is bought).
struct TownRoom {
  eng::GameObject* root = nullptr;
  std::vector<TownItemSet> items;
  std::vector<VisibleSet> decorations;
};

inline constexpr float TOWN_ROOM_WIDTH = 4.8f;
inline constexpr float TOWN_ROOM_DEPTH = 4.8f;
inline constexpr float TOWN_ROOM_HEIGHT = 3.2f;

// Builds the room with every item shown; the town hides what is not bought yet.
TownRoom BuildTownRoom(eng::Transform* parent = nullptr);

}  // namespace mischief
