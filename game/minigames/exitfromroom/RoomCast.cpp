/*
 * Builds a room's hunters and its line of animals from layout data. BuildHunter assembles a
 * dressed person, two flat sight fans and the patrol list, and stores pointers to these parts in
 * the Hunter component. BuildLine queues the animals head first and gives PlayerController the
 * ring that marks the head. The hunters' animation controller is shared, while the fan meshes are
 * made for each hunter.
 */
#include "game/minigames/exitfromroom/RoomCast.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Templates.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/ContentMaterials.h"
#include "game/content/Palette.h"
#include "game/minigames/exitfromroom/AnimalBuilder.h"
#include "game/minigames/exitfromroom/RoomPieces.h"

namespace mischief::exitfromroom {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace Prim = eng::Primitives;
using namespace pieces;

constexpr float ANIMAL_GAP = 0.2f;
const Color SIGHT_BAND{1.0f, 0.12f, 0.08f, 0.55f};  // where a hunter's rays catch
const Color SIGHT_EDGE{1.0f, 0.62f, 0.45f, 0.22f};  // the rest of its sight angle

// A flat fan of unit radius lying on the floor, centred on +z.
std::shared_ptr<eng::Mesh> FanMesh(int angle) {
  std::vector<Vec2> outline{{0, 0}};
  // One step per 6 degrees, at least two. An angle of 90 gives 15 steps from -45 to 45 degrees, so
  // 17 points with the centre.
  const int steps = std::max(2, angle / 6);
  for (int i = 0; i <= steps; ++i) {
    const float a = glm::radians(-angle * 0.5f + angle * static_cast<float>(i) / steps);
    outline.push_back({std::sin(a), std::cos(a)});
  }
  return Prim::Extrude(outline, 0.002f);
}

std::shared_ptr<const eng::AnimatorController> HunterController() {
  // Built on the first call and shared by all hunters, so it is handed out as const.
  static std::shared_ptr<const eng::AnimatorController> shared = [] {
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddState("Idle", CharacterAnimations::Idle());
    c->AddState("Walk", CharacterAnimations::Walk());
    c->AddState("panic", CharacterAnimations::Surprised());
    c->defaultState = "Idle";
    return c;
  }();
  return shared;
}

// The traits repeat with different periods, so neighbours differ: i = 4 gives the average build,
// spiky hair and the blue shirt. i must not be negative, since shirts[i % 4] could then read
// before the array.
CharacterLook HunterLook(int i) {
  CharacterLook l;
  const Color shirts[] = {Palette::CLOTH_BLUE, Palette::CLOTH_RED, Palette::CLOTH_PURPLE,
                          Palette::CLOTH_TEAL};
  l.build = i % 2 ? BodyBuild::Round : BodyBuild::Average;
  l.hairStyle = i % 3 == 0 ? HairStyle::Short : (i % 3 == 1 ? HairStyle::Spiky : HairStyle::Curly);
  l.hair = Palette::HAIR_COLOURS[static_cast<size_t>(i) % Palette::HAIR_COLOURS.size()];
  l.skin = Palette::SKIN_TONES[static_cast<size_t>(i + 1) % Palette::SKIN_TONES.size()];
  l.shirt = shirts[i % 4];
  l.pants = Palette::CLOTH_CHARCOAL;
  l.shoes = Palette::SHOE_BLACK;
  return l;
}

// The cage the reward help drops on a hunter: bars and a roof, no floor.
eng::GameObject& BuildHunterCage() {
  eng::GameObject& root = eng::GameObject::Create("HunterCage");
  const float r = 0.17f, h = 0.55f;
  auto bar = Prim::Cylinder(0.008f, h, 6);
  auto mat = ContentMaterials::Lit(Palette::METAL);
  for (int i = 0; i < 12; ++i) {
    const float a = glm::radians(30.0f * i);
    // The node is the middle of the bar, so h / 2 stands it on the floor.
    Draw(Node("Bar", root.transform(), Vec3(r * std::sin(a), h / 2, r * std::cos(a))), bar, mat);
  }
  Draw(Node("Roof", root.transform(), Vec3(0, h, 0)), Prim::Cylinder(r + 0.02f, 0.03f, 12),
       ContentMaterials::Lit(Palette::CLOTH_CHARCOAL));
  Draw(Node("Ring", root.transform(), Vec3(0, 0.02f, 0)), Prim::Torus(r, 0.012f, 16, 6), mat);
  return root;
}

}  // namespace

Hunter& BuildHunter(eng::Transform& parent, const HunterDef& s, int index) {
  eng::GameObject& go = Node("Hunter" + std::to_string(index), parent, At(s.at), s.yaw);
  auto& hunter = go.AddComponent<Hunter>();
  auto& feet = go.AddComponent<eng::SphereCollider>();
  feet.SetRadius(0.05f);
  feet.SetCenter(Vec3(0, 0.03f, 0));
  feet.SetTrigger(true);
  eng::GameObject& holder = Node("Person", go.transform());
  // The scale sits on the holder, so the collider and the sight fans keep room units.
  holder.transform().SetLocalScale(Vec3(0.36f));
  Character c = CharacterBuilder(HunterLook(s.look + index))
                    .Controller(HunterController())
                    .Build("Character", &holder.transform());
  hunter._animator = c.animator;
  eng::GameObject& sight = Node("Sight", go.transform(), Vec3(0, 0.012f, 0));
  eng::GameObject& fan = Node("Fan", sight.transform());
  fan.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
  // Both fans are built with radius 1; the real reach goes to the hunter separately in
  // _sightDistance.
  hunter._sightFan =
      &Draw(fan, FanMesh(s.sightAngle), ContentMaterials::Transparent(SIGHT_EDGE), false);
  eng::GameObject& band = Node("CatchBand", sight.transform());
  band.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
  // Integer division: an angle of 45 gives a band of 22 degrees.
  hunter._catchFan =
      &Draw(band, FanMesh(s.sightAngle / 2), ContentMaterials::Transparent(SIGHT_BAND), false);
  hunter._sight = &sight;
  hunter.SightObject = &sight;
  hunter._sightAngle = s.sightAngle;
  hunter._sightDistance = s.sightDistance;
  hunter.cagePref = eng::Template("HunterCage", &BuildHunterCage);
  for (const PatrolStep& p : s.patrol) {
    HunterMoveData m;
    m.MoveType = p.type;
    m.Duration = p.duration;
    m.Delay = p.delay;
    // Each WalkTo step must have a target in p.to, which is dereferenced here. The node hangs on
    // the given parent, not on the hunter, or it would move along with it.
    if (p.type == MoveType::WalkTo) {
      eng::GameObject& to = Node("PatrolTarget", parent, At(*p.to));
      m._posTo = &to.transform();
      m.posToFallback = At(*p.to);
    }
    hunter._moveDatas.push_back(m);
  }
  return hunter;
}

PlayerController& BuildLine(eng::Transform& parent, const RoomLayout& room) {
  eng::GameObject& lineRoot = Node("Line", parent);
  auto& player = lineRoot.AddComponent<PlayerController>();
  // Points away from the start heading: with yaw 0 it is (0, 0, -1), so the third animal stands
  // 0.4 behind the head.
  const Vec3 back = eng::Euler(0, room.line.yaw, 0) * Vec3(0, 0, -1);
  for (size_t i = 0; i < room.line.animals.size(); ++i) {
    Animal& a =
        BuildAnimal(room.line.animals[i], &parent, std::string("Animal") + std::to_string(i));
    a.transform().SetLocalPosition(At(room.line.at) + back * (ANIMAL_GAP * static_cast<float>(i)));
    a.transform().SetLocalEulerAngles(Vec3(0, room.line.yaw, 0));
    // Followers start as kinematic triggers, which MakeHead undoes when one of them takes the
    // lead.
    if (i > 0) {
      a._collider->SetTrigger(true);
      a.rigidbody->SetKinematic(true);
    }
    player._animalQueue.emplace_back(&a);
  }
  // Placed beside the animals, not under the head, because Update moves it and the head can
  // change.
  eng::GameObject& marker = Node("HeadMarker", parent, At(room.line.at, 0.005f));
  Draw(Node("Ring", marker.transform()), Prim::Torus(0.11f, 0.012f, 20, 4),
       ContentMaterials::Glowing(Palette::UI_ACCENT), false);
  player._headerMarker = &marker.transform();
  return player;
}

}  // namespace mischief::exitfromroom
