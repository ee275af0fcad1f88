/*
 * Assembles the room's devices from their layout entries: each builder makes the nodes, meshes and
 * colliders of one device, adds its component and fills in that component's pointers and settings.
 * Cages, doors and shrink pickups also get small animation clips made in code. Pushers, pitfalls
 * and currents come with a floor switch from SwitchPad, and the two sides are linked by pointer,
 * so both must exist before the link is set. Nodes that have to move apart from the device, such
 * as keys and caged animals, hang on the given parent.
 */
#include "game/minigames/exitfromroom/RoomDevices.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/fx/ParticlePresets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Templates.h"
#include "game/content/ContentMaterials.h"
#include "game/content/Palette.h"
#include "game/minigames/exitfromroom/AnimalBuilder.h"
#include "game/minigames/exitfromroom/Cage.h"
#include "game/minigames/exitfromroom/Electrical.h"
#include "game/minigames/exitfromroom/ElectricalSwitch.h"
#include "game/minigames/exitfromroom/LockedDoor.h"
#include "game/minigames/exitfromroom/LockedDoorKey.h"
#include "game/minigames/exitfromroom/Pitfall.h"
#include "game/minigames/exitfromroom/Pusher.h"
#include "game/minigames/exitfromroom/RoomPieces.h"
#include "game/minigames/exitfromroom/SmallObj.h"
#include "game/minigames/exitfromroom/Switcher.h"

namespace mischief::exitfromroom {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace Prim = eng::Primitives;
using namespace pieces;

constexpr float SWITCH_SIZE = 0.2f;
// A door and its key take the same entry, so their colours match; with four colours door 4 looks
// like door 0.
const Color KEY_COLOURS[] = {{1.0f, 0.80f, 0.15f, 1},
                             {0.30f, 0.65f, 1.0f, 1},
                             {0.95f, 0.35f, 0.75f, 1},
                             {0.45f, 0.90f, 0.45f, 1}};
const Color SWITCH_OFF{0.55f, 0.58f, 0.66f, 1};
const Color PUSH_ON{0.30f, 0.85f, 1.0f, 1};
const Color PIT_ON{1.0f, 0.55f, 0.2f, 1};
const Color ELECTRIC{1.0f, 0.95f, 0.35f, 1};

std::shared_ptr<const eng::AnimatorController> OneShotController(const char* state,
                                                                 eng::ClipPtr clip) {
  auto c = std::make_shared<eng::AnimatorController>();
  // Rest has no tracks and is the default, so the object keeps its built pose until the other
  // state is played.
  auto rest = std::make_shared<eng::AnimationClip>("Rest", 1.0f, true);
  c->AddState("Rest", rest);
  c->AddState(state, std::move(clip));
  c->defaultState = "Rest";
  return c;
}

eng::GameObject& BuildKeyMesh(eng::Transform& parent, const Color& c) {
  eng::GameObject& k = Node("KeyMesh", parent);
  auto mat = ContentMaterials::Glowing(c);
  // The key lies along z, with the ring behind the origin and the shaft from -0.02 to 0.05, so a
  // turn about y spins it near its middle.
  eng::GameObject& ring = Node("Ring", k.transform(), Vec3(0, 0, -0.035f));
  ring.transform().SetLocalEulerAngles(Vec3(0, 0, 0));
  Draw(ring, Prim::Torus(0.025f, 0.008f, 12, 5), mat);
  Draw(Node("Shaft", k.transform(), Vec3(0, 0, 0.015f)), Prim::Box(Vec3(0.012f, 0.012f, 0.07f)),
       mat);
  Draw(Node("Bit", k.transform(), Vec3(0.012f, 0, 0.04f)), Prim::Box(Vec3(0.02f, 0.012f, 0.012f)),
       mat);
  return k;
}

eng::GameObject& SwitchPad(eng::Transform& parent, const std::string& name, Vec2 at,
                           const Color& rim) {
  eng::GameObject& go = Node(name, parent, At(at));
  // The trigger is on the returned node, where the callers add their switch component. With
  // SWITCH_SIZE 0.2 it is 0.2 wide, the pad 0.18 and the rim 0.24 across.
  FloorTrigger(go, Vec2(SWITCH_SIZE, SWITCH_SIZE));
  // The rim belongs to the parent, so it stays put whatever the switch does with its own node.
  Draw(Node("Rim", parent, At(at, 0.004f)), Prim::Cylinder(SWITCH_SIZE * 0.6f, 0.008f, 16),
       ContentMaterials::Lit(rim), false);
  eng::GameObject& pad = Node("Pad", go.transform(), Vec3(0, 0.02f, 0));
  Draw(pad, Prim::Cylinder(SWITCH_SIZE * 0.45f, 0.03f, 16), ContentMaterials::Lit(SWITCH_OFF));
  return go;
}

eng::GameObject& BuildSmoke() {
  eng::GameObject& go = eng::GameObject::Create("Smoke");
  go.transform().SetLocalPosition(Vec3(0, 0.1f, 0));
  eng::AddParticlePreset(go, eng::ParticlePreset::Smoke, true);
  return go;
}

}  // namespace

void BuildCage(eng::Transform& parent, const CageDef& s, int index) {
  using K = eng::Key<Vec3>;
  eng::GameObject& go = Node("Cage" + std::to_string(index), parent, At(s.at));
  auto& cage = go.AddComponent<Cage>();
  auto& trigger = go.AddComponent<eng::BoxCollider>();
  // Reaches 0.01 past the base on each side, so contact comes at the bars and not inside the cage.
  trigger.SetSize(Vec3(0.26f, TRIGGER_H, 0.26f));
  trigger.SetCenter(Vec3(0, TRIGGER_H / 2, 0));
  trigger.SetTrigger(true);
  cage._triggerCollider = &trigger;
  eng::GameObject& frame = Node("Frame", go.transform());
  auto bar = Prim::Cylinder(0.006f, 0.2f, 5);
  auto wood = ContentMaterials::Lit(Palette::WOOD);
  auto metal = ContentMaterials::Lit(Palette::METAL);
  const float h = 0.11f;
  // Five bars on each of the four sides, 0.05 apart from -0.1 to 0.1.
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
  // The lid node's offset h cancels the hinge's -h, so the grid is centred over the cage but turns
  // about its back edge.
  for (float side : {-1.0f, 1.0f}) {
    Draw(Node("Rail", lid.transform(), Vec3(side * 0.12f, 0, 0)),
         Prim::Box(Vec3(0.02f, 0.016f, 0.25f)), wood);
    Draw(Node("Rail", lid.transform(), Vec3(0, 0, side * 0.12f)),
         Prim::Box(Vec3(0.25f, 0.016f, 0.02f)), wood);
  }
  for (int i = -1; i <= 1; ++i)
    Draw(Node("LidBar", lid.transform(), Vec3(i * 0.06f, 0, 0)),
         Prim::Box(Vec3(0.008f, 0.008f, 0.24f)), metal);
  // A single swing of the hinge by 110 degrees in 0.35 s; the clip does not loop.
  auto open = std::make_shared<eng::AnimationClip>("OpenCage", 0.35f, false);
  open->EulerRotation("") = {K{0, Vec3(0)}, K{0.35f, Vec3(-110, 0, 0)}};
  cage._openAnims.emplace_back(
      &hinge.AddComponent<eng::Animator>(OneShotController("OpenCage", open)));
  // The animal hangs on the given parent and not on the cage, because it joins the line later.
  // Until then it is a kinematic trigger with the place Caged, so it neither pushes nor blocks the
  // head.
  Animal& a = BuildAnimal(s.animal, &parent, "Caged" + std::string(AnimalTypeName(s.animal)));
  a.transform().SetLocalPosition(At(s.at));
  a.transform().SetLocalEulerAngles(Vec3(0, 180, 0));
  a._collider->SetTrigger(true);
  a.rigidbody->SetKinematic(true);
  a.place = AnimalPlace::Caged;
  cage._capturedAnimal = &a;
}

void BuildDoor(eng::Transform& parent, const DoorDef& s, int index) {
  using K = eng::Key<Vec3>;
  const Color c = KEY_COLOURS[index % 4];
  eng::GameObject& go = Node("Door" + std::to_string(index), parent, Vec3(s.at.x, 0, s.at.z));
  auto& door = go.AddComponent<LockedDoor>();
  auto& col = go.AddComponent<eng::BoxCollider>();
  col.SetSize(Vec3(s.at.w, WALL_H, s.at.d));
  col.SetCenter(Vec3(0, WALL_H / 2, 0));
  // Without friction the head slides along the door instead of sticking to it.
  col.SetFriction(0.0f);
  door._col = &col;
  eng::GameObject& panel = Node("Panel", go.transform(), Vec3(0, WALL_H / 2, 0));
  // Scaling the colour by 0.8 also takes alpha from 1 to 0.8, and the added 0.2 brings it back to
  // 1.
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
  // The key floats at 0.06, and this box with its centre 0.02 lower covers heights 0 to 0.08, down
  // to the floor where animals walk.
  kc.SetSize(Vec3(0.12f, 0.08f, 0.14f));
  kc.SetCenter(Vec3(0, -0.02f, 0));
  kc.SetTrigger(true);
  auto ctrl = std::make_shared<eng::AnimatorController>();
  // The clips animate the Spin child, which leaves the key's own transform free for code that
  // moves the key.
  auto idle = std::make_shared<eng::AnimationClip>("KeyIdle", 2.0f, true);
  // 0 and 360 degrees are the same heading, so the loop restarts without a jump.
  idle->EulerRotation("Spin") = {K{0, Vec3(0, 0, 0)}, K{1.0f, Vec3(0, 180, 0)},
                                 K{2.0f, Vec3(0, 360, 0)}};
  idle->Position("Spin") = {K{0, Vec3(0)}, K{1.0f, Vec3(0, 0.02f, 0)}, K{2.0f, Vec3(0)}};
  auto get = std::make_shared<eng::AnimationClip>("KeyGet", 0.45f, false);
  get->Position("Spin") = {K{0, Vec3(0)}, K{0.45f, Vec3(0, 0.25f, 0)}};
  get->Scale("Spin") = {K{0, Vec3(1)}, K{0.3f, Vec3(1.6f)}, K{0.45f, Vec3(0.2f)}};
  get->EulerRotation("Spin") = {K{0, Vec3(0)}, K{0.45f, Vec3(0, 540, 0)}};
  auto use = std::make_shared<eng::AnimationClip>("KeyUse", 0.7f, false);
  // The key turns by 90 degrees in the first 0.5 s, then holds that pose while the scale drops
  // from 1.4 to 0.1 by 0.7 s.
  use->EulerRotation("Spin") = {K{0, Vec3(-90, 0, 0)}, K{0.5f, Vec3(-90, 0, 90)},
                                K{0.7f, Vec3(-90, 0, 90)}};
  use->Scale("Spin") = {K{0, Vec3(1.4f)}, K{0.5f, Vec3(1.4f)}, K{0.7f, Vec3(0.1f)}};
  ctrl->AddState("KeyIdle", idle);
  // State names come from LockedDoorKey's constants, so a renamed state stays in step with the
  // key's code.
  ctrl->AddState(LockedDoorKey::GET, get);
  ctrl->AddState(LockedDoorKey::USE, use);
  ctrl->defaultState = "KeyIdle";
  key._animator = &keyGo.AddComponent<eng::Animator>(ctrl);
  door._key = &key;
  door.keySpawnPos = Vec3(0, WALL_H + 0.06f, 0);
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
  // Pusher::Start reads this scale as the length to return to, so it must be set before that runs.
  bar.transform().SetLocalScale(Vec3(1, 1, s.minLength));
  // The mesh is 1 long with its centre at 0.5, so it covers 0 to 1 from the bar's origin. Scaling
  // z then stretches it away from the base, and the scale equals the length.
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
    // The right hinge is turned by 180 degrees, so the same flap offset points inwards on both
    // sides. With r.w 0.4 the hinges stand at -0.2 and 0.2, the flaps are centred at -0.1 and 0.1,
    // and each is 0.19 wide.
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
  // Disabled at first, so animals can cross the closed flaps until the box is enabled.
  bc.SetEnabled(false);
  pit._pit = &bc;
  pit._switch = &switcher;
  pit._openSpeed = s.openSpeed;
  pit._closeSpeed = s.closeSpeed;
}

void BuildCurrent(eng::Transform& parent, const CurrentDef& s, int index) {
  const FloorRect& r = s.at;
  eng::GameObject& go = Node("Electrical" + std::to_string(index), parent, Vec3(r.x, 0, r.z));
  auto& elec = go.AddComponent<Electrical>();
  // Emitters on both ends stay; the arcs between them are the current's object.
  const bool alongX = r.w >= r.d;
  // The current runs along the longer side, and along x when both are equal.
  const float len = alongX ? r.w : r.d;
  for (float side : {-1.0f, 1.0f}) {
    const Vec3 at = alongX ? Vec3(side * len / 2, 0.08f, 0) : Vec3(0, 0.08f, side * len / 2);
    Draw(Node("Post", go.transform(), at), Prim::Cylinder(0.03f, 0.16f, 8),
         ContentMaterials::Lit(Palette::CLOTH_CHARCOAL));
  }
  // CurrentCheck looks for Electrical on the parent of the touched collider, so this trigger must
  // stay on a direct child of the Electrical node.
  eng::GameObject& current = Node("Current", go.transform());
  FloorTrigger(current, Vec2(r.w, r.d)).SetCenter(Vec3(0, 0.04f, 0));
  auto mat = ContentMaterials::Glowing(ELECTRIC);
  // About one arc per 0.08 of length, at least three: a length of 0.5 gives 6 arcs, the first
  // centred at -0.25 + 0.5 * 0.5 / 6, about -0.21.
  const int zigs = std::max(3, static_cast<int>(len / 0.08f));
  for (int line = 0; line < 2; ++line)
    for (int i = 0; i < zigs; ++i) {
      const float t = -len / 2 + len * (i + 0.5f) / zigs;
      // Neighbours lie on opposite sides of the centre line, and the second row starts on the
      // other side, so the two rows cross. The offset is at most 0.036.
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
  // Bob moves the Mushroom child, so the trigger on the root stays at rest.
  auto bob = std::make_shared<eng::AnimationClip>("Bob", 1.2f, true);
  bob->Position("Mushroom") = {K{0, Vec3(0)}, K{0.6f, Vec3(0, 0.015f, 0)}, K{1.2f, Vec3(0)}};
  ctrl->AddState("Bob", bob);
  ctrl->defaultState = "Bob";
  go.AddComponent<eng::Animator>(ctrl);
  eng::GameObject& sparkle = Node("ShrinkSparkle", go.transform(), Vec3(0, 0.1f, 0));
  eng::AddParticlePreset(sparkle, eng::ParticlePreset::StarsPop, true).looping = true;
  // The effect loops, so its node starts inactive; otherwise it would sparkle before the pickup is
  // taken.
  sparkle.SetActive(false);
  small.obj = &obj;
  small.particle = &sparkle;
}

}  // namespace mischief::exitfromroom
