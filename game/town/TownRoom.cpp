#include "game/town/TownRoom.h"

#include "engine/scene/World.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/town/TownFurniture.h"

namespace mischief {

using eng::GameObject;
using eng::Transform;
using eng::Vec3;

namespace {

struct Placement {
  GameObject& (*build)(Transform&);
  Vec3 position;
  float yaw;
  Vec3 effectAt;  // where the reveal effect plays, relative to the item
};

}  // namespace

TownRoom BuildTownRoom(Transform* parent) {
  eng::World::DeferAwake defer(eng::World::Current());
  TownRoom room;
  constexpr float W = TOWN_ROOM_WIDTH, D = TOWN_ROOM_DEPTH, H = TOWN_ROOM_HEIGHT;
  constexpr float BACK = -D * 0.5f, LEFT = -W * 0.5f, RIGHT = W * 0.5f;
  GameObject& shell = Props::Room(parent, W, D, H, Palette::WALL_PEACH, Palette::FLOOR_WOOD);
  shell.name = "TownRoom";
  room.root = &shell;
  Transform& t = shell.transform();

  // Purchase order: the big pieces that make a home first, then the cosy extras.
  namespace F = TownFurniture;
  // Seen from the front, +x is the viewer's left.
  const Placement placements[] = {
      {&F::Rug, Vec3(0, 0, -0.4f), 0, Vec3(0, 0.2f, 0)},
      {&F::Sofa, Vec3(0, 0, BACK + 0.5f), 0, Vec3(0, 0.7f, 0)},
      {&F::FloorLamp, Vec3(LEFT + 0.3f, 0, BACK + 0.3f), 0, Vec3(0, 1.5f, 0)},
      {&F::Plant, Vec3(LEFT + 0.3f, 0, 1.85f), 0, Vec3(0, 0.9f, 0)},
      {&F::CoffeeTable, Vec3(0, 0, -0.45f), 0, Vec3(0, 0.5f, 0)},
      {&F::Painting, Vec3(0, 1.75f, BACK), 0, Vec3(0, 0, 0.2f)},
      {&F::Tv, Vec3(LEFT + 0.25f, 0, -0.4f), 90, Vec3(0, 0.9f, 0)},
      {&F::Bed, Vec3(RIGHT - 0.58f, 0, BACK + 1.0f), 0, Vec3(0, 0.6f, 0)},
      {&F::Window, Vec3(LEFT + 0.95f, 1.85f, BACK), 0, Vec3(0, 0, 0.2f)},
      {&F::Armchair, Vec3(-0.95f, 0, 0.75f), 150, Vec3(0, 0.6f, 0)},
      {&F::Bookshelf, Vec3(RIGHT - 0.18f, 0, 0.75f), -90, Vec3(0, 1.0f, 0)},
      {&F::Clock, Vec3(1.05f, 2.45f, BACK), 0, Vec3(0, 0, 0.2f)},
      {&F::Beanbag, Vec3(0.75f, 0, 1.1f), 0, Vec3(0, 0.5f, 0)},
      {&F::WallShelf, Vec3(RIGHT, 1.6f, -1.4f), -90, Vec3(0, 0.2f, 0.2f)},
      {&F::Aquarium, Vec3(LEFT + 0.25f, 0, 0.85f), 90, Vec3(0, 0.9f, 0)},
      {&F::PendantLamp, Vec3(0, H, -0.45f), 0, Vec3(0, -0.6f, 0)},
  };

  for (const Placement& p : placements) {
    GameObject& item = p.build(t);
    item.transform().SetLocalPosition(p.position);
    item.transform().SetLocalEulerAngles(Vec3(0, p.yaw, 0));
    GameObject& point = GameObject::Create("EffectPoint", &item.transform());
    point.transform().SetLocalPosition(p.effectAt);
    room.items.push_back({&item.transform(), &point.transform()});
  }
  const int count = static_cast<int>(room.items.size());

  auto decorate = [&](GameObject& go, Vec3 at, int start, int end) {
    go.transform().SetLocalPosition(at);
    room.decorations.push_back({start, end, &go});
  };
  // An empty flat: boxes still to unpack, a bare bulb until the pendant lamp is bought.
  decorate(F::MovingBoxes(t), Vec3(0.5f, 0, 0.4f), 0, 2);
  decorate(F::BareBulb(t), Vec3(0, H, -0.45f), 0, count - 1);
  decorate(F::Wallpaper(t, W, H - 0.12f), Vec3(0, 0.12f, BACK), 6, -1);
  decorate(F::FairyLights(t, W - 0.3f), Vec3(0, H - 0.2f, BACK + 0.02f), 10, -1);
  // Flowers stand on the coffee table (bought fourth) from the eighth item on.
  decorate(F::Vase(t), Vec3(-0.05f, 0.42f, -0.5f), 8, -1);
  decorate(F::Cat(t), Vec3(-0.45f, 0.55f, BACK + 0.55f), count, -1);
  return room;
}

}  // namespace mischief
