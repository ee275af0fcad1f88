#include "game/minigames/exitfromroom/ExitFromRoomTemplate.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/fx/ParticlePresets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/ContentMaterials.h"
#include "game/content/Palette.h"
#include "game/core/ButtonElement.h"
#include "game/core/UiKit.h"
#include "game/minigames/exitfromroom/AnimalBuilder.h"
#include "game/minigames/exitfromroom/Cage.h"
#include "game/minigames/exitfromroom/ElectricalSwitch.h"
#include "game/minigames/exitfromroom/ExitFromRoomGameManager.h"
#include "game/minigames/exitfromroom/LockedDoor.h"
#include "game/minigames/exitfromroom/Pitfall.h"
#include "game/minigames/exitfromroom/Pusher.h"
#include "game/minigames/exitfromroom/RoomData.h"
#include "game/minigames/exitfromroom/SmallObj.h"

namespace mischief::exitfromroom {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace Prim = eng::Primitives;

constexpr float WALL_H = 0.3f;
constexpr float WALL_T = 0.12f;
constexpr float TRIGGER_H = 0.06f;  // floor triggers stay below the hunters' eyes
constexpr float SWITCH_SIZE = 0.2f;
constexpr float ANIMAL_GAP = 0.2f;

const Color FLOOR_A{0.62f, 0.50f, 0.38f, 1};
const Color FLOOR_B{0.55f, 0.43f, 0.32f, 1};
const Color OUTSIDE{0.22f, 0.42f, 0.26f, 1};
const Color WALL_TOP{0.55f, 0.52f, 0.64f, 1};
const Color WALL_SIDE{0.30f, 0.27f, 0.38f, 1};
const Color EXIT_GREEN{0.30f, 0.88f, 0.42f, 1};
const Color SIGHT_BAND{1.0f, 0.12f, 0.08f, 0.55f};  // where a hunter's rays catch
const Color SIGHT_EDGE{1.0f, 0.62f, 0.45f, 0.22f};  // the rest of its sight angle
const Color KEY_COLOURS[] = {{1.0f, 0.80f, 0.15f, 1},
                             {0.30f, 0.65f, 1.0f, 1},
                             {0.95f, 0.35f, 0.75f, 1},
                             {0.45f, 0.90f, 0.45f, 1}};
const Color SWITCH_OFF{0.55f, 0.58f, 0.66f, 1};
const Color PUSH_ON{0.30f, 0.85f, 1.0f, 1};
const Color PIT_ON{1.0f, 0.55f, 0.2f, 1};
const Color ELECTRIC{1.0f, 0.95f, 0.35f, 1};

Vec3 At(Vec2 p, float y = 0.0f) {
  return Vec3(p.x, y, p.y);
}

eng::GameObject& Node(const std::string& name, eng::Transform& parent, Vec3 at = Vec3(0),
                      float yaw = 0.0f) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(at);
  go.transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
  return go;
}

eng::MeshRenderer& Draw(eng::GameObject& go, std::shared_ptr<eng::Mesh> mesh,
                        std::shared_ptr<eng::Material> mat, bool shadows = true) {
  auto& r = go.AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(mat));
  r.castShadows = shadows;
  return r;
}

eng::GameObject& Block(const std::string& name, eng::Transform& parent, Vec3 centre, Vec3 size,
                       const Color& c, bool solid) {
  eng::GameObject& go = Node(name, parent, centre);
  Draw(go, Prim::Box(size), ContentMaterials::Lit(c));
  if (solid) {
    auto& col = go.AddComponent<eng::BoxCollider>();
    col.SetSize(size);
    col.SetFriction(0.0f);
  }
  return go;
}

eng::BoxCollider& FloorTrigger(eng::GameObject& go, Vec2 size) {
  auto& col = go.AddComponent<eng::BoxCollider>();
  col.SetSize(Vec3(size.x, TRIGGER_H, size.y));
  col.SetCenter(Vec3(0, TRIGGER_H * 0.5f, 0));
  col.SetTrigger(true);
  return col;
}

// A wall: a light top over darker sides, so the maze reads from above.
void Wall(eng::Transform& parent, const FloorRect& r) {
  eng::GameObject& w =
      Block("Wall", parent, Vec3(r.x, WALL_H * 0.5f, r.z), Vec3(r.w, WALL_H, r.d), WALL_SIDE, true);
  eng::GameObject& top = Node("Top", w.transform(), Vec3(0, WALL_H * 0.5f + 0.002f, 0));
  Draw(top, Prim::Box(Vec3(r.w + 0.004f, 0.006f, r.d + 0.004f)), ContentMaterials::Lit(WALL_TOP),
       false);
}

// Splits [lo, hi] around the gaps.
std::vector<std::pair<float, float>> Cut(float lo, float hi,
                                         std::vector<std::pair<float, float>> gaps) {
  std::sort(gaps.begin(), gaps.end());
  std::vector<std::pair<float, float>> out;
  float at = lo;
  for (auto [a, b] : gaps) {
    if (b <= at || a >= hi) continue;
    if (a > at) out.push_back({at, a});
    at = std::max(at, b);
  }
  if (at < hi) out.push_back({at, hi});
  return out;
}

void OuterWalls(eng::Transform& parent, const RoomLayout& room) {
  const float hw = room.width * 0.5f, hd = room.depth * 0.5f;
  const FloorRect& e = room.exit;
  auto crosses = [](float lo, float hi, float line) {
    return lo <= line + 0.05f && hi >= line - 0.05f;
  };
  std::vector<std::pair<float, float>> top, bottom, left, right;
  if (crosses(e.z - e.d / 2, e.z + e.d / 2, hd)) top.push_back({e.x - e.w / 2, e.x + e.w / 2});
  if (crosses(e.z - e.d / 2, e.z + e.d / 2, -hd)) bottom.push_back({e.x - e.w / 2, e.x + e.w / 2});
  if (crosses(e.x - e.w / 2, e.x + e.w / 2, -hw)) left.push_back({e.z - e.d / 2, e.z + e.d / 2});
  if (crosses(e.x - e.w / 2, e.x + e.w / 2, hw)) right.push_back({e.z - e.d / 2, e.z + e.d / 2});
  for (auto [a, b] : Cut(-hw - WALL_T, hw + WALL_T, top))
    Wall(parent, {(a + b) / 2, hd + WALL_T / 2, b - a, WALL_T});
  for (auto [a, b] : Cut(-hw - WALL_T, hw + WALL_T, bottom))
    Wall(parent, {(a + b) / 2, -hd - WALL_T / 2, b - a, WALL_T});
  for (auto [a, b] : Cut(-hd, hd, left))
    Wall(parent, {-hw - WALL_T / 2, (a + b) / 2, WALL_T, b - a});
  for (auto [a, b] : Cut(-hd, hd, right))
    Wall(parent, {hw + WALL_T / 2, (a + b) / 2, WALL_T, b - a});
}

void Floor(eng::Transform& parent, const RoomLayout& room) {
  eng::GameObject& ground = Node("Outside", parent, Vec3(0, -0.004f, 0));
  Draw(ground, Prim::Plane(room.width + 8, room.depth + 8), ContentMaterials::Lit(OUTSIDE), false);
  eng::GameObject& floor = Node("Floor", parent);
  Draw(floor, Prim::Plane(room.width, room.depth), ContentMaterials::Lit(FLOOR_A), false);
  // A checker of darker tiles.
  const float tile = 0.3f;
  const int nx = static_cast<int>(std::ceil(room.width / tile));
  const int nz = static_cast<int>(std::ceil(room.depth / tile));
  auto mesh = Prim::Plane(tile, tile);
  auto mat = ContentMaterials::Lit(FLOOR_B);
  for (int i = 0; i < nx; ++i)
    for (int k = 0; k < nz; ++k) {
      if ((i + k) % 2) continue;
      const float x = -room.width / 2 + tile * (i + 0.5f), z = -room.depth / 2 + tile * (k + 0.5f);
      if (std::abs(x) + tile / 2 > room.width / 2 + 1e-3f ||
          std::abs(z) + tile / 2 > room.depth / 2 + 1e-3f)
        continue;
      Draw(Node("Tile", floor.transform(), Vec3(x, 0.001f, z)), mesh, mat, false);
    }
}

std::shared_ptr<eng::Mesh> ArrowMesh() {
  return Prim::Extrude({{-0.05f, -0.12f},
                        {0.05f, -0.12f},
                        {0.05f, 0.02f},
                        {0.11f, 0.02f},
                        {0.0f, 0.13f},
                        {-0.11f, 0.02f},
                        {-0.05f, 0.02f}},
                       0.01f);
}

Goal& Exit(eng::Transform& parent, const RoomLayout& room) {
  const FloorRect& e = room.exit;
  eng::GameObject& go = Node("Exit", parent, Vec3(e.x, 0, e.z));
  eng::GameObject& mat = Node("Mat", go.transform(), Vec3(0, 0.003f, 0));
  Draw(mat, Prim::Box(Vec3(e.w, 0.004f, e.d)), ContentMaterials::Glowing(EXIT_GREEN), false);
  // The arrow points out of the room.
  const float hw = room.width / 2, hd = room.depth / 2;
  float yaw = 0;
  if (e.z + e.d / 2 >= hd)
    yaw = 0;
  else if (e.z - e.d / 2 <= -hd)
    yaw = 180;
  else if (e.x - e.w / 2 <= -hw)
    yaw = -90;
  else if (e.x + e.w / 2 >= hw)
    yaw = 90;
  eng::GameObject& arrow = Node("Arrow", go.transform(), Vec3(0, 0.01f, 0), yaw);
  eng::GameObject& a = Node("Mesh", arrow.transform());
  a.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
  const float s = std::min(e.w, e.d) / 0.3f;
  a.transform().SetLocalScale(Vec3(s));
  Draw(a, ArrowMesh(), ContentMaterials::Lit(Palette::CLOTH_WHITE), false);
  FloorTrigger(go, Vec2(e.w, e.d));
  return go.AddComponent<Goal>();
}

// A flat fan of unit radius lying on the floor, centred on +z.
std::shared_ptr<eng::Mesh> FanMesh(int angle) {
  std::vector<Vec2> outline{{0, 0}};
  const int steps = std::max(2, angle / 6);
  for (int i = 0; i <= steps; ++i) {
    const float a = glm::radians(-angle * 0.5f + angle * static_cast<float>(i) / steps);
    outline.push_back({std::sin(a), std::cos(a)});
  }
  return Prim::Extrude(outline, 0.002f);
}

std::shared_ptr<const eng::AnimatorController> HunterController() {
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
    Draw(Node("Bar", root.transform(), Vec3(r * std::sin(a), h / 2, r * std::cos(a))), bar, mat);
  }
  Draw(Node("Roof", root.transform(), Vec3(0, h, 0)), Prim::Cylinder(r + 0.02f, 0.03f, 12),
       ContentMaterials::Lit(Palette::CLOTH_CHARCOAL));
  Draw(Node("Ring", root.transform(), Vec3(0, 0.02f, 0)), Prim::Torus(r, 0.012f, 16, 6), mat);
  return root;
}

Hunter& BuildHunter(eng::Transform& parent, const HunterDef& s, int index) {
  eng::GameObject& go = Node("Hunter" + std::to_string(index), parent, At(s.at), s.yaw);
  auto& hunter = go.AddComponent<Hunter>();
  auto& feet = go.AddComponent<eng::SphereCollider>();
  feet.SetRadius(0.05f);
  feet.SetCenter(Vec3(0, 0.03f, 0));
  feet.SetTrigger(true);
  eng::GameObject& holder = Node("Person", go.transform());
  holder.transform().SetLocalScale(Vec3(0.36f));
  Character c = CharacterBuilder(HunterLook(s.look + index))
                    .Controller(HunterController())
                    .Build("Character", &holder.transform());
  hunter._animator = c.animator;
  eng::GameObject& sight = Node("Sight", go.transform(), Vec3(0, 0.012f, 0));
  eng::GameObject& fan = Node("Fan", sight.transform());
  fan.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
  hunter._sightFan =
      &Draw(fan, FanMesh(s.sightAngle), ContentMaterials::Transparent(SIGHT_EDGE), false);
  eng::GameObject& band = Node("CatchBand", sight.transform());
  band.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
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
    if (p.type == MoveType::WalkTo) {
      eng::GameObject& to = Node("PatrolTarget", parent, At(p.to));
      m._posTo = &to.transform();
      m.posToFallback = At(p.to);
    }
    hunter._moveDatas.push_back(m);
  }
  return hunter;
}

std::shared_ptr<const eng::AnimatorController> OneShotController(const char* state,
                                                                 eng::ClipPtr clip) {
  auto c = std::make_shared<eng::AnimatorController>();
  auto rest = std::make_shared<eng::AnimationClip>("Rest", 1.0f, true);
  c->AddState("Rest", rest);
  c->AddState(state, std::move(clip));
  c->defaultState = "Rest";
  return c;
}

void BuildCage(eng::Transform& parent, const CageDef& s, int index) {
  using K = eng::Key<Vec3>;
  eng::GameObject& go = Node("Cage" + std::to_string(index), parent, At(s.at));
  auto& cage = go.AddComponent<Cage>();
  auto& trigger = go.AddComponent<eng::BoxCollider>();
  trigger.SetSize(Vec3(0.26f, TRIGGER_H, 0.26f));
  trigger.SetCenter(Vec3(0, TRIGGER_H / 2, 0));
  trigger.SetTrigger(true);
  cage._triggerCollider = &trigger;
  eng::GameObject& frame = Node("Frame", go.transform());
  auto bar = Prim::Cylinder(0.006f, 0.2f, 5);
  auto wood = ContentMaterials::Lit(Palette::WOOD);
  auto metal = ContentMaterials::Lit(Palette::METAL);
  const float h = 0.11f;
  for (int i = -2; i <= 2; ++i)
    for (float side : {-1.0f, 1.0f}) {
      Draw(Node("Bar", frame.transform(), Vec3(i * 0.05f, 0.1f, side * h)), bar, metal);
      Draw(Node("Bar", frame.transform(), Vec3(side * h, 0.1f, i * 0.05f)), bar, metal);
    }
  Draw(Node("Base", frame.transform(), Vec3(0, 0.008f, 0)), Prim::Box(Vec3(0.24f, 0.016f, 0.24f)),
       wood);
  // The lid swings open on its hinge at the back.
  eng::GameObject& hinge = Node("LidHinge", go.transform(), Vec3(0, 0.205f, -h));
  // The lid is a grid of bars, so the prisoner shows from above.
  eng::GameObject& lid = Node("Lid", hinge.transform(), Vec3(0, 0, h));
  for (float side : {-1.0f, 1.0f}) {
    Draw(Node("Rail", lid.transform(), Vec3(side * 0.12f, 0, 0)),
         Prim::Box(Vec3(0.02f, 0.016f, 0.25f)), wood);
    Draw(Node("Rail", lid.transform(), Vec3(0, 0, side * 0.12f)),
         Prim::Box(Vec3(0.25f, 0.016f, 0.02f)), wood);
  }
  for (int i = -1; i <= 1; ++i)
    Draw(Node("LidBar", lid.transform(), Vec3(i * 0.06f, 0, 0)),
         Prim::Box(Vec3(0.008f, 0.008f, 0.24f)), metal);
  auto open = std::make_shared<eng::AnimationClip>("OpenCage", 0.35f, false);
  open->EulerRotation("") = {K{0, Vec3(0)}, K{0.35f, Vec3(-110, 0, 0)}};
  cage._openAnims.emplace_back(
      &hinge.AddComponent<eng::Animator>(OneShotController("OpenCage", open)));
  Animal& a = BuildAnimal(s.animal, &parent, "Caged" + std::string(AnimalTypeName(s.animal)));
  a.transform().SetLocalPosition(At(s.at));
  a.transform().SetLocalEulerAngles(Vec3(0, 180, 0));
  a._collider->SetTrigger(true);
  a.rigidbody->SetKinematic(true);
  a.place = AnimalPlace::Caged;
  cage._capturedAnimal = &a;
}

eng::GameObject& BuildKeyMesh(eng::Transform& parent, const Color& c) {
  eng::GameObject& k = Node("KeyMesh", parent);
  auto mat = ContentMaterials::Glowing(c);
  eng::GameObject& ring = Node("Ring", k.transform(), Vec3(0, 0, -0.035f));
  ring.transform().SetLocalEulerAngles(Vec3(0, 0, 0));
  Draw(ring, Prim::Torus(0.025f, 0.008f, 12, 5), mat);
  Draw(Node("Shaft", k.transform(), Vec3(0, 0, 0.015f)), Prim::Box(Vec3(0.012f, 0.012f, 0.07f)),
       mat);
  Draw(Node("Bit", k.transform(), Vec3(0.012f, 0, 0.04f)), Prim::Box(Vec3(0.02f, 0.012f, 0.012f)),
       mat);
  return k;
}

void BuildDoor(eng::Transform& parent, const DoorDef& s, int index) {
  using K = eng::Key<Vec3>;
  const Color c = KEY_COLOURS[index % 4];
  eng::GameObject& go = Node("Door" + std::to_string(index), parent, Vec3(s.at.x, 0, s.at.z));
  auto& door = go.AddComponent<LockedDoor>();
  auto& col = go.AddComponent<eng::BoxCollider>();
  col.SetSize(Vec3(s.at.w, WALL_H, s.at.d));
  col.SetCenter(Vec3(0, WALL_H / 2, 0));
  col.SetFriction(0.0f);
  door._col = &col;
  eng::GameObject& panel = Node("Panel", go.transform(), Vec3(0, WALL_H / 2, 0));
  Draw(panel, Prim::Box(Vec3(s.at.w, WALL_H, s.at.d)),
       ContentMaterials::Lit(c * 0.8f + Color(0, 0, 0, 0.2f)));
  Draw(Node("Lock", panel.transform(), Vec3(0, WALL_H / 2 + 0.004f, 0)),
       Prim::Cylinder(0.035f, 0.008f, 10), ContentMaterials::Lit(Palette::CLOTH_CHARCOAL), false);
  door._doorBody = &panel.transform();
  eng::GameObject& sparkle = Node("Sparkle", go.transform(), Vec3(0, WALL_H, 0));
  door._particle = &eng::AddParticlePreset(sparkle, eng::ParticlePreset::StarsPop, false);
  door._particle->looping = true;

  eng::GameObject& keyGo = Node("Key" + std::to_string(index), parent, At(s.key, 0.06f));
  auto& key = keyGo.AddComponent<LockedDoorKey>();
  eng::GameObject& spin = Node("Spin", keyGo.transform());
  BuildKeyMesh(spin.transform(), c);
  auto& kc = keyGo.AddComponent<eng::BoxCollider>();
  kc.SetSize(Vec3(0.12f, 0.08f, 0.14f));
  kc.SetCenter(Vec3(0, -0.02f, 0));
  kc.SetTrigger(true);
  auto ctrl = std::make_shared<eng::AnimatorController>();
  auto idle = std::make_shared<eng::AnimationClip>("KeyIdle", 2.0f, true);
  idle->EulerRotation("Spin") = {K{0, Vec3(0, 0, 0)}, K{1.0f, Vec3(0, 180, 0)},
                                 K{2.0f, Vec3(0, 360, 0)}};
  idle->Position("Spin") = {K{0, Vec3(0)}, K{1.0f, Vec3(0, 0.02f, 0)}, K{2.0f, Vec3(0)}};
  auto get = std::make_shared<eng::AnimationClip>("KeyGet", 0.45f, false);
  get->Position("Spin") = {K{0, Vec3(0)}, K{0.45f, Vec3(0, 0.25f, 0)}};
  get->Scale("Spin") = {K{0, Vec3(1)}, K{0.3f, Vec3(1.6f)}, K{0.45f, Vec3(0.2f)}};
  get->EulerRotation("Spin") = {K{0, Vec3(0)}, K{0.45f, Vec3(0, 540, 0)}};
  auto use = std::make_shared<eng::AnimationClip>("KeyUse", 0.7f, false);
  use->EulerRotation("Spin") = {K{0, Vec3(-90, 0, 0)}, K{0.5f, Vec3(-90, 0, 90)},
                                K{0.7f, Vec3(-90, 0, 90)}};
  use->Scale("Spin") = {K{0, Vec3(1.4f)}, K{0.5f, Vec3(1.4f)}, K{0.7f, Vec3(0.1f)}};
  ctrl->AddState("KeyIdle", idle);
  ctrl->AddState(LockedDoorKey::GET, get);
  ctrl->AddState(LockedDoorKey::USE, use);
  ctrl->defaultState = "KeyIdle";
  key._animator = &keyGo.AddComponent<eng::Animator>(ctrl);
  door._key = &key;
  door.keySpawnPos = Vec3(0, WALL_H + 0.06f, 0);
}

eng::GameObject& SwitchPad(eng::Transform& parent, const std::string& name, Vec2 at,
                           const Color& rim) {
  eng::GameObject& go = Node(name, parent, At(at));
  FloorTrigger(go, Vec2(SWITCH_SIZE, SWITCH_SIZE));
  Draw(Node("Rim", parent, At(at, 0.004f)), Prim::Cylinder(SWITCH_SIZE * 0.6f, 0.008f, 16),
       ContentMaterials::Lit(rim), false);
  eng::GameObject& pad = Node("Pad", go.transform(), Vec3(0, 0.02f, 0));
  Draw(pad, Prim::Cylinder(SWITCH_SIZE * 0.45f, 0.03f, 16), ContentMaterials::Lit(SWITCH_OFF));
  return go;
}

void BuildPusher(eng::Transform& parent, const PusherDef& s, int index) {
  eng::GameObject& sw =
      SwitchPad(parent, "PushSwitch" + std::to_string(index), s.switchAt, PUSH_ON);
  auto& switcher = sw.AddComponent<Switcher>();
  switcher.OnColor = {PUSH_ON, PUSH_ON * 0.8f};
  switcher.OffColor = {SWITCH_OFF, Color(0, 0, 0, 1)};
  eng::GameObject& go = Node("Pusher" + std::to_string(index), parent, At(s.at), s.yaw);
  auto& pusher = go.AddComponent<Pusher>();
  Draw(Node("Base", go.transform(), Vec3(0, WALL_H / 2, -0.04f)),
       Prim::Box(Vec3(0.12f, WALL_H, 0.08f)), ContentMaterials::Lit(Palette::CLOTH_CHARCOAL));
  eng::GameObject& bar = Node("Bar", go.transform());
  bar.transform().SetLocalScale(Vec3(1, 1, s.minLength));
  eng::GameObject& mesh = Node("BarMesh", bar.transform(), Vec3(0, WALL_H * 0.45f, 0.5f));
  Draw(mesh, Prim::Box(Vec3(0.07f, WALL_H * 0.9f, 1.0f)), ContentMaterials::Lit(PUSH_ON));
  auto& col = mesh.AddComponent<eng::BoxCollider>();
  col.SetFriction(0.0f);
  pusher._switch = &switcher;
  pusher._pushBar = &bar.transform();
  pusher._maxScale = s.maxLength;
  pusher._pushSpeed = s.pushSpeed;
  pusher._pullSpeed = s.pullSpeed;
}

void BuildPitfall(eng::Transform& parent, const PitfallDef& s, int index) {
  eng::GameObject& sw = SwitchPad(parent, "PitSwitch" + std::to_string(index), s.switchAt, PIT_ON);
  auto& switcher = sw.AddComponent<Switcher>();
  switcher.OnColor = {PIT_ON, PIT_ON * 0.8f};
  switcher.OffColor = {SWITCH_OFF, Color(0, 0, 0, 1)};
  const FloorRect& r = s.at;
  eng::GameObject& go = Node("Pitfall" + std::to_string(index), parent, Vec3(r.x, 0, r.z));
  auto& pit = go.AddComponent<Pitfall>();
  Draw(Node("Hole", go.transform(), Vec3(0, 0.002f, 0)), Prim::Box(Vec3(r.w, 0.002f, r.d)),
       ContentMaterials::Unlit(Color(0.08f, 0.06f, 0.07f, 1)), false);
  auto flapMat = ContentMaterials::Lit(Palette::WOOD_DARK);
  for (float side : {-1.0f, 1.0f}) {
    eng::GameObject& hinge = Node(side < 0 ? "HingeL" : "HingeR", go.transform(),
                                  Vec3(side * r.w / 2, 0.012f, 0), side < 0 ? 0.0f : 180.0f);
    eng::GameObject& flap = Node("Flap", hinge.transform(), Vec3(r.w / 4, 0, 0));
    Draw(flap, Prim::Box(Vec3(r.w / 2 - 0.01f, 0.016f, r.d - 0.01f)), flapMat);
    pit._doors.emplace_back(&hinge.transform());
  }
  eng::GameObject& block = Node("PitBlock", go.transform(), Vec3(0, WALL_H / 2, 0));
  auto& bc = block.AddComponent<eng::BoxCollider>();
  bc.SetSize(Vec3(r.w, WALL_H, r.d));
  bc.SetFriction(0.0f);
  bc.SetEnabled(false);
  pit._pit = &bc;
  pit._switch = &switcher;
  pit._openSpeed = s.openSpeed;
  pit._closeSpeed = s.closeSpeed;
}

eng::GameObject& BuildSmoke() {
  eng::GameObject& go = eng::GameObject::Create("Smoke");
  go.transform().SetLocalPosition(Vec3(0, 0.1f, 0));
  eng::AddParticlePreset(go, eng::ParticlePreset::Smoke, true);
  return go;
}

void BuildCurrent(eng::Transform& parent, const CurrentDef& s, int index) {
  const FloorRect& r = s.at;
  eng::GameObject& go = Node("Electrical" + std::to_string(index), parent, Vec3(r.x, 0, r.z));
  auto& elec = go.AddComponent<Electrical>();
  // Emitters on both ends stay; the arcs between them are the current's object.
  const bool alongX = r.w >= r.d;
  const float len = alongX ? r.w : r.d;
  for (float side : {-1.0f, 1.0f}) {
    const Vec3 at = alongX ? Vec3(side * len / 2, 0.08f, 0) : Vec3(0, 0.08f, side * len / 2);
    Draw(Node("Post", go.transform(), at), Prim::Cylinder(0.03f, 0.16f, 8),
         ContentMaterials::Lit(Palette::CLOTH_CHARCOAL));
  }
  eng::GameObject& current = Node("Current", go.transform());
  FloorTrigger(current, Vec2(r.w, r.d)).SetCenter(Vec3(0, 0.04f, 0));
  auto mat = ContentMaterials::Glowing(ELECTRIC);
  const int zigs = std::max(3, static_cast<int>(len / 0.08f));
  for (int line = 0; line < 2; ++line)
    for (int i = 0; i < zigs; ++i) {
      const float t = -len / 2 + len * (i + 0.5f) / zigs;
      const float off =
          ((i + line) % 2 ? 1.0f : -1.0f) * std::min(alongX ? r.d : r.w, 0.12f) * 0.3f;
      const float seg = len / zigs * 1.15f;
      eng::GameObject& z =
          Node("Arc", current.transform(),
               alongX ? Vec3(t, 0.04f + 0.05f * line, off) : Vec3(off, 0.04f + 0.05f * line, t));
      z.transform().SetLocalEulerAngles(alongX ? Vec3(0, (i % 2 ? 35.0f : -35.0f), 0)
                                               : Vec3(0, 90 + (i % 2 ? 35.0f : -35.0f), 0));
      Draw(z, Prim::Box(Vec3(seg, 0.008f, 0.008f)), mat, false);
    }
  eng::AddParticlePreset(Node("Sparks", current.transform(), Vec3(0, 0.06f, 0)),
                         eng::ParticlePreset::Sparks, true)
      .looping = true;
  elec.electrical = &current;
  elec.bElectOn = s.on;
  elec.smokeParticle = eng::Template("Smoke", &BuildSmoke);

  eng::GameObject& sw =
      SwitchPad(parent, "CurrentSwitch" + std::to_string(index), s.switchAt, ELECTRIC);
  auto& es = sw.AddComponent<ElectricalSwitch>();
  es.electrical = &elec;
  es.OnColor = ELECTRIC;
  es.OffColor = SWITCH_OFF;
  Draw(Node("Bolt", sw.transform(), Vec3(0, 0.04f, 0)), Prim::Box(Vec3(0.02f, 0.004f, 0.07f)),
       ContentMaterials::Glowing(ELECTRIC), false)
      .gameObject()
      .transform()
      .SetLocalEulerAngles(Vec3(0, 30, 0));
}

void BuildShrink(eng::Transform& parent, Vec2 at, int index) {
  using K = eng::Key<Vec3>;
  eng::GameObject& go = Node("Shrink" + std::to_string(index), parent, At(at));
  auto& small = go.AddComponent<SmallObj>();
  FloorTrigger(go, Vec2(0.14f, 0.14f));
  eng::GameObject& obj = Node("Mushroom", go.transform());
  Draw(Node("Stem", obj.transform(), Vec3(0, 0.03f, 0)), Prim::Cylinder(0.02f, 0.06f, 8),
       ContentMaterials::Lit(Palette::CERAMIC));
  Draw(Node("Cap", obj.transform(), Vec3(0, 0.06f, 0)), Prim::Cone(0.055f, 0.05f, 10),
       ContentMaterials::Lit(Palette::CLOTH_PURPLE));
  for (int i = 0; i < 3; ++i) {
    const float a = glm::radians(120.0f * i);
    Draw(Node("Dot", obj.transform(), Vec3(0.03f * std::sin(a), 0.075f, 0.03f * std::cos(a))),
         Prim::Sphere(0.01f, 6, 4), ContentMaterials::Lit(Palette::CLOTH_WHITE), false);
  }
  auto ctrl = std::make_shared<eng::AnimatorController>();
  auto bob = std::make_shared<eng::AnimationClip>("Bob", 1.2f, true);
  bob->Position("Mushroom") = {K{0, Vec3(0)}, K{0.6f, Vec3(0, 0.015f, 0)}, K{1.2f, Vec3(0)}};
  ctrl->AddState("Bob", bob);
  ctrl->defaultState = "Bob";
  go.AddComponent<eng::Animator>(ctrl);
  eng::GameObject& sparkle = Node("ShrinkSparkle", go.transform(), Vec3(0, 0.1f, 0));
  eng::AddParticlePreset(sparkle, eng::ParticlePreset::StarsPop, true).looping = true;
  sparkle.SetActive(false);
  small.obj = &obj;
  small.particle = &sparkle;
}

void BuildCamera(eng::Transform& parent, const RoomLayout& room) {
  constexpr float FOV = 40.0f, ASPECT = 9.0f / 16.0f, TILT = 8.0f;
  const float t = std::tan(glm::radians(FOV / 2));
  // Room plus margins: more above for the level title, below for the reward button.
  const float top = room.depth / 2 + 1.15f, bottom = room.depth / 2 + 1.65f;
  const float half = (top + bottom) / 2;
  const float distH = half / t;
  const float distW = (room.width / 2 + 0.25f) / (t * ASPECT);
  const float dist = std::max(distH, distW);
  const float cz = (top - bottom) / 2;
  const Vec3 look(0, 0, cz);
  const Vec3 at =
      look + Vec3(0, dist * std::cos(glm::radians(TILT)), -dist * std::sin(glm::radians(TILT)));
  eng::GameObject& go = Node("RoomCamera", parent, at);
  go.transform().LookAt(look, Vec3(0, 0, 1));
  auto& cam = go.AddComponent<eng::Camera>();
  cam.fieldOfView = FOV;
  cam.depth = 2.0f;
  cam.farClipPlane = 60.0f;
  cam.backgroundColor = OUTSIDE;
}

void BuildScreen(eng::GameObject& root, ExitFromRoomGameManager& game) {
  eng::GameObject& canvas = UiKit::CreateCanvas("ExitFromRoomCanvas", 5);
  canvas.transform().SetParent(&root.transform(), false);
  // The hint: a finger and a line.
  eng::GameObject& tutorial = UiKit::CreateFullScreen("Tutorial", canvas);
  eng::Image& hintPanel = UiKit::CreatePanel("HintPanel", tutorial, UiKit::PANEL_DARK, 36.0f);
  hintPanel.raycastTarget = false;
  UiKit::Place(hintPanel.gameObject(), Vec2(0.5f, 0.0f), Vec2(120, 340), Vec2(700, 130));
  eng::Text& hint =
      UiKit::CreateText("HintText", hintPanel.gameObject(), "Drag to lead the animals out!", 50.0f);
  hint.raycastTarget = false;
  UiKit::Place(hint.gameObject(), Vec2(0.5f), Vec2(0), Vec2(660, 120));
  game._tutorialCanvas = &tutorial;

  ButtonElement& b = ButtonElement::BuildDefault("RewardButton", &canvas);
  UiKit::Place(b.gameObject(), Vec2(0.0f, 0.0f), Vec2(155, 350), Vec2(170, 170));
  if (b.thumnail) {
    b.thumnail->color = Color(0.62f, 0.66f, 0.74f, 1);
    for (int i = -2; i <= 2; ++i) {
      eng::Image& bar = UiKit::CreatePanel("CageBar", b.thumnail->gameObject(),
                                           Color(0.25f, 0.27f, 0.33f, 1), 6.0f);
      bar.raycastTarget = false;
      UiKit::Place(bar.gameObject(), Vec2(0.5f), Vec2(i * 30.0f, 0), Vec2(12, 150));
    }
  }
  eng::Text& label = UiKit::CreateText("RewardLabel", b.gameObject(), "Cage them!", 36.0f);
  label.raycastTarget = false;
  UiKit::Place(label.gameObject(), Vec2(0.5f, 0.0f), Vec2(0, -32), Vec2(260, 56));
  game.rewardButton = &b;
}
}  // namespace

eng::GameObject& BuildRoomStage(const RoomLayout& room) {
  eng::GameObject& root = eng::GameObject::Create("ExitFromRoomStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<ExitFromRoomGameManager>();
  game.roomName = room.name;
  root.AddComponent<RoomData>().layout = room;

  Floor(r, room);
  OuterWalls(r, room);
  for (const FloorRect& w : room.walls) Wall(r, w);
  game._goal = &Exit(r, room);

  // The line, head first, one behind the other along the start heading.
  eng::GameObject& lineRoot = Node("Line", r);
  auto& player = lineRoot.AddComponent<PlayerController>();
  const Vec3 back = eng::Euler(0, room.lineYaw, 0) * Vec3(0, 0, -1);
  for (size_t i = 0; i < room.animals.size(); ++i) {
    Animal& a = BuildAnimal(room.animals[i], &r, std::string("Animal") + std::to_string(i));
    a.transform().SetLocalPosition(At(room.lineAt) + back * (ANIMAL_GAP * static_cast<float>(i)));
    a.transform().SetLocalEulerAngles(Vec3(0, room.lineYaw, 0));
    if (i > 0) {
      a._collider->SetTrigger(true);
      a.rigidbody->SetKinematic(true);
    }
    player._animalQueue.emplace_back(&a);
  }
  eng::GameObject& marker = Node("HeadMarker", r, At(room.lineAt, 0.005f));
  Draw(Node("Ring", marker.transform()), Prim::Torus(0.11f, 0.012f, 20, 4),
       ContentMaterials::Glowing(Palette::UI_ACCENT), false);
  player._headerMarker = &marker.transform();

  std::vector<eng::Ref<Hunter>> hunters;
  for (size_t i = 0; i < room.hunters.size(); ++i)
    game._hunters.emplace_back(&BuildHunter(r, room.hunters[i], static_cast<int>(i)));
  for (size_t i = 0; i < room.cages.size(); ++i) BuildCage(r, room.cages[i], static_cast<int>(i));
  for (size_t i = 0; i < room.doors.size(); ++i) BuildDoor(r, room.doors[i], static_cast<int>(i));
  for (size_t i = 0; i < room.pushers.size(); ++i)
    BuildPusher(r, room.pushers[i], static_cast<int>(i));
  for (size_t i = 0; i < room.pitfalls.size(); ++i)
    BuildPitfall(r, room.pitfalls[i], static_cast<int>(i));
  for (size_t i = 0; i < room.currents.size(); ++i)
    BuildCurrent(r, room.currents[i], static_cast<int>(i));
  for (size_t i = 0; i < room.shrinks.size(); ++i)
    BuildShrink(r, room.shrinks[i], static_cast<int>(i));

  BuildCamera(r, room);
  game._player = &player;
  BuildScreen(root, game);
  return root;
}

const RoomLayout* LayoutOf(const eng::GameObject& stageRoot) {
  const RoomData* d = stageRoot.GetComponent<RoomData>();
  return d ? &d->layout : nullptr;
}

}  // namespace mischief::exitfromroom
