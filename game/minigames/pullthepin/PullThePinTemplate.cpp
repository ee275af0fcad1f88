/*
 * Turns a board layout into a tree of meshes, colliders and game components. BuildPullThePinStage
 * creates the root with its manager first, then each helper hangs its share of the board under the
 * root's transform. The people, camera, dust, dragger and tutorial canvas are also written into
 * the manager's fields as they are made. The camera must be built before the dragger, which copies
 * its pointer from the manager. Play happens in the x-y plane: balls are held at z = 0, and the
 * walls, pins and ledges are DEPTH thick around it.
 */
#include "game/minigames/pullthepin/PullThePinTemplate.h"

#include <array>
#include <string>

#include "engine/fx/ParticlePresets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Text.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/core/UiKit.h"
#include "game/minigames/pullthepin/PinDragger.h"
#include "game/minigames/pullthepin/PullThePinGameManager.h"
#include "game/toolkit/CameraFitWidth.h"

namespace mischief::pullthepin {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

// Picked by ball index modulo six, so a seventh ball is red again. The same colour becomes the
// ball's dustColor.
constexpr std::array<Color, 6> BALL_COLORS{Palette::CLOTH_RED,    Palette::CLOTH_BLUE,
                                           Palette::CLOTH_YELLOW, Palette::CLOTH_GREEN,
                                           Palette::CLOTH_PURPLE, Palette::CLOTH_ORANGE};
constexpr std::array<Color, 5> HANDLE_COLORS{Palette::CLOTH_PINK, Palette::CLOTH_TEAL,
                                             Palette::CLOTH_ORANGE, Palette::CLOTH_PURPLE,
                                             Palette::CLOTH_GREEN};
constexpr float DEPTH = 0.8f;  // of walls and pins along z: the balls stay at z = 0
constexpr float PIN_RADIUS = 0.07f;
// Wider than the drawn rod, which is 0.14 across (twice PIN_RADIUS).
constexpr float PIN_THICKNESS = 0.18f;  // of its collider across the rod
constexpr float HANDLE_RADIUS = 0.16f;
constexpr float LEDGE_HALF_WIDTH = 0.75f;  // the floor under each person; the rest is the pit
constexpr Vec3 PERSON_SIZE{0.9f, 1.8f, 0.8f};
constexpr float BALL_MASS = 1.0f;
constexpr float BALL_BOUNCE = 0.25f;
constexpr float BALL_FRICTION = 0.3f;
// With the centre at y 4.35, the view spans y -1.5 to 10.2. At 9:16 it reaches about 3.29 to each
// side.
constexpr float CAMERA_SIZE = 5.85f;      // half the view's height at 9:16
constexpr float CAMERA_CENTRE_Y = 4.35f;  // the board between the HUD and the banner
constexpr float REFERENCE_ASPECT = 9.0f / 16.0f;

// The position is local to the parent, so callers pass board coordinates for nodes directly under
// the root.
eng::GameObject& Node(const std::string& name, eng::Transform& parent, Vec3 at) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(at);
  return go;
}

void BuildRoom(eng::Transform& r, const PullThePinLayout& layout) {
  // Its front face is at z 1.0 and the pit's is at 0.9, so the pit covers the backdrop below y 0.
  // Both stand behind the walls, whose backs are at z 0.4.
  AddPart(r, "Backdrop", Shapes::Box(Vec3(16.0f, 16.0f, 0.2f)), Palette::WALL_BLUE,
          {Vec3(0, 5.0f, DEPTH + 0.3f)});
  // The pit: dark below the floor line, so a ball falling in reads as gone.
  AddPart(r, "Pit", Shapes::Box(Vec3(16.0f, 3.0f, 0.2f)), Palette::CLOTH_CHARCOAL,
          {Vec3(0, -1.5f, DEPTH + 0.2f)});
  for (const Vec2 at : {layout.left, layout.right}) {
    // Sunk by half its 0.3 height, so that the top surface is exactly at the layout's y, where
    // that side's people stand.
    eng::GameObject& ledge = Node("Ledge", r, Vec3(at.x, at.y - 0.15f, 0));
    AddPart(ledge.transform(), "Top", Shapes::Box(Vec3(2 * LEDGE_HALF_WIDTH, 0.3f, DEPTH)),
            Palette::FLOOR_WOOD);
    ledge.AddComponent<eng::BoxCollider>().SetSize(Vec3(2 * LEDGE_HALF_WIDTH, 0.3f, DEPTH));
  }
}

void BuildWalls(eng::Transform& r, const PullThePinLayout& layout) {
  for (size_t i = 0; i < layout.walls.size(); ++i) {
    const PinWall& w = layout.walls[i];
    eng::GameObject& go = Node("Wall" + std::to_string(i), r, Vec3(w.center, 0));
    go.transform().SetLocalEulerAngles(Vec3(0, 0, w.angle));
    const Vec3 size(w.size, DEPTH);
    // The corner radius shrinks with thin walls so it stays under half the width: a wall 0.1 wide
    // gets 0.03 instead of 0.06. The collider below stays a plain box of the full size.
    AddPart(go.transform(), "Block", Shapes::RoundedBox(size, std::min(0.06f, w.size.x * 0.3f)),
            Palette::WOOD);
    go.AddComponent<eng::BoxCollider>().SetSize(size);
  }
}

// A pin lies along its local x and slides out toward its local -x, where its handle is.
void BuildPins(eng::Transform& r, const PullThePinLayout& layout) {
  for (size_t i = 0; i < layout.pins.size(); ++i) {
    const PinPlace& p = layout.pins[i];
    eng::GameObject& go = Node("Pin" + std::to_string(i), r, Vec3(p.position, 0));
    // A positive direction turns the pin half round, so the handle end points the other way: angle
    // 30 with direction 1 gives 210. The rest of the pin can then be built one way only, in local
    // space.
    go.transform().SetLocalEulerAngles(Vec3(0, 0, p.angle + (p.direction > 0 ? 180.0f : 0.0f)));
    eng::Transform& t = go.transform();
    // The quarter turn about z lays the cylinder's length along local x.
    AddPart(t, "Rod", Shapes::Cylinder(PIN_RADIUS, p.length, 12), Palette::METAL,
            {Vec3(0), Vec3(0, 0, 90)});
    // The handle's centre is one handle radius beyond the rod's end: a rod of length 2 ends at x
    // -1 and its handle is centred at -1.16.
    const float end = -0.5f * p.length - HANDLE_RADIUS;
    AddPart(t, "Handle", Shapes::Torus(HANDLE_RADIUS, 0.055f, 20, 8),
            HANDLE_COLORS[i % HANDLE_COLORS.size()], {Vec3(end, 0, 0), Vec3(90, 0, 0)});
    auto& body = go.AddComponent<eng::Rigidbody>();
    // Kinematic, so neither gravity nor the weight of the balls moves the pin; it moves only when
    // code moves it.
    body.SetKinematic(true);
    auto& col = go.AddComponent<eng::BoxCollider>();
    // The box covers rod and handle together. For length 2 it is 2.32 long and shifted by -0.16,
    // so it runs from -1.32 at the handle to 1.0 at the tip. Size and centre must change together,
    // or the tip would no longer match the drawn rod.
    col.SetSize(Vec3(p.length + 2 * HANDLE_RADIUS, PIN_THICKNESS, DEPTH));
    col.SetCenter(Vec3(-HANDLE_RADIUS, 0, 0));
    col.SetFriction(0.0f);  // slides out from under the balls without dragging them along
    // This is the length of the rod alone, without the handle that the collider includes.
    go.AddComponent<PinView>().length = p.length;
  }
}

void BuildBalls(eng::Transform& r, const PullThePinLayout& layout) {
  for (size_t i = 0; i < layout.balls.size(); ++i) {
    const Color c = BALL_COLORS[i % BALL_COLORS.size()];
    eng::GameObject& go = Node("Ball" + std::to_string(i), r, Vec3(layout.balls[i].position, 0));
    AddPart(go.transform(), "Sphere", Shapes::Sphere(BALL_RADIUS, 16, 10), c);
    auto& body = go.AddComponent<eng::Rigidbody>();
    body.SetMass(BALL_MASS);
    // Leaves movement in x and y and spin about z. Without the frozen z, contacts could push a
    // ball out of the plane of the walls and pins.
    body.SetConstraints(eng::RigidbodyConstraints::FREEZE_POSITION_Z |
                        eng::RigidbodyConstraints::FREEZE_ROTATION_X |
                        eng::RigidbodyConstraints::FREEZE_ROTATION_Y);
    auto& col = go.AddComponent<eng::SphereCollider>();
    // The same radius as the mesh, so balls touch where they are seen to touch.
    col.SetRadius(BALL_RADIUS);
    col.SetBounciness(BALL_BOUNCE);
    col.SetFriction(BALL_FRICTION);
    go.AddComponent<PullPinObject>().dustColor = c;
  }
}

// Made on the first call and then shared by everyone on both sides, so a change to it reaches all
// of them. Panic follows a bool and can last as long as that is set, while anger is fired by a
// trigger.
std::shared_ptr<const eng::AnimatorController> Controller() {
  static std::shared_ptr<const eng::AnimatorController> controller = [] {
    auto c = CharacterAnimations::NewController();
    CharacterAnimations::AddBoolState(*c, PullPinCharacter::PANIC, CharacterAnimations::Surprised(),
                                      "Panic");
    CharacterAnimations::AddTriggeredState(*c, PullPinCharacter::ANGRY,
                                           CharacterAnimations::Angry());
    return c;
  }();
  return controller;
}

// Spreads three looks over both sides. Left 0 and 1 take cases 0 and 1; right 0 and 1 take the
// default and case 0. Where a look comes up on both sides, the shirt colour tells them apart: left
// 0 wears red, right 1 green.
CharacterLook PersonLook(int side, int i) {
  CharacterLook l;
  switch ((side * 2 + i) % 3) {
    case 0:
      l.build = BodyBuild::Round;
      l.hairStyle = HairStyle::Short;
      l.hair = Palette::HAIR_BROWN;
      l.shirt = side ? Palette::CLOTH_GREEN : Palette::CLOTH_RED;
      l.pants = Palette::CLOTH_DENIM;
      break;
    case 1:
      l.hairStyle = HairStyle::Ponytail;
      l.hair = Palette::HAIR_BLONDE;
      l.skin = Palette::SKIN_TAN;
      l.shirt = side ? Palette::CLOTH_PURPLE : Palette::CLOTH_PINK;
      l.pants = Palette::CLOTH_CHARCOAL;
      l.skirt = true;
      break;
    default:
      l.build = BodyBuild::Slim;
      l.hairStyle = HairStyle::Bald;
      l.skin = Palette::SKIN_BROWN;
      l.shirt = side ? Palette::CLOTH_YELLOW : Palette::CLOTH_TEAL;
      l.pants = Palette::CLOTH_KHAKI;
      l.longSleeves = true;
      break;
  }
  return l;
}

void BuildPeople(eng::Transform& r, const PullThePinLayout& layout, PullThePinGameManager& game) {
  for (int side = 0; side < 2; ++side) {
    const Vec2 at = side ? layout.right : layout.left;
    eng::GameObject& root = Node(side ? "RightPeople" : "LeftPeople", r, Vec3(at, 0));
    // Each side is turned 20 degrees off 180, in opposite directions, so the two sides mirror each
    // other.
    root.transform().SetLocalEulerAngles(Vec3(0, side ? 200.0f : 160.0f, 0));  // toward the view
    // The people of one side get no offset of their own, so they all share the side's spot. Their
    // order in lefts or rights is the index used for their look and name.
    for (int i = 0; i < PULL_PIN_PEOPLE; ++i) {
      const Character c =
          CharacterBuilder(PersonLook(side, i))
              .Controller(Controller())
              .Build((side ? "Right" : "Left") + std::to_string(i), &root.transform());
      eng::GameObject& person = *c.root;
      auto& col = person.AddComponent<eng::BoxCollider>();
      col.SetSize(PERSON_SIZE);
      // Raised by half the height, so the box stands on the person's origin and reaches from y 0
      // to 1.8.
      col.SetCenter(Vec3(0, PERSON_SIZE.y * 0.5f, 0));
      auto& character = person.AddComponent<PullPinCharacter>();
      character.anim = c.animator;
      (side ? game.rights : game.lefts).emplace_back(&character);
    }
  }
}

eng::Camera& BuildCamera(eng::Transform& r) {
  // Stands 10 units in front of the board along -z. The view is orthographic, so this distance
  // affects clipping but not the size of things.
  eng::GameObject& go = Node("PullThePinCamera", r, Vec3(0, CAMERA_CENTRE_Y, -10.0f));
  auto& cam = go.AddComponent<eng::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = CAMERA_SIZE;
  cam.depth = 2.0f;
  cam.farClipPlane = 40.0f;
  cam.backgroundColor = Palette::WALL_BLUE;
  // Gets the same size as the camera itself, together with the aspect that size was chosen for;
  // keep the two in step.
  auto& fit = go.AddComponent<CameraFitWidth>();
  fit.orthographicSize = CAMERA_SIZE;
  fit.referenceAspect = REFERENCE_ASPECT;
  return cam;
}

// The builder captures nothing, so the dust is the same for every board.
eng::Template DustTemplate() {
  return eng::Template("PullThePin/Dust", []() -> eng::GameObject& {
    eng::GameObject& go = eng::GameObject::Create("Dust");
    auto& ps = eng::AddParticlePreset(go, eng::ParticlePreset::Dust, false);
    ps.startSize = {0.25f, 0.5f};
    return go;
  });
}

// The canvas is put under the stage root to belong to the stage. The tutorial node is left empty
// here and only handed to the manager.
void BuildScreen(eng::Transform& r, PullThePinGameManager& game) {
  eng::GameObject& canvas = UiKit::CreateCanvas("PullThePinCanvas", 5);
  canvas.transform().SetParent(&r, false);
  eng::GameObject& tutorial = UiKit::CreateFullScreen("Tutorial", canvas);
  game._tutorialCanvas = &tutorial;
}
}  // namespace

eng::GameObject& BuildPullThePinStage(const PullThePinLayout& layout) {
  eng::GameObject& root = eng::GameObject::Create("PullThePinStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<PullThePinGameManager>();
  // Keeps the address of the layout, not a copy, so the layout must outlive the stage and any copy
  // made from it.
  game.level = &layout;
  BuildRoom(r, layout);
  BuildWalls(r, layout);
  BuildPins(r, layout);
  BuildBalls(r, layout);
  BuildPeople(r, layout, game);
  game._camera = &BuildCamera(r);
  game.dustParticlePrefab = DustTemplate();
  auto& dragger = eng::GameObject::Create("PinDragger", &r).AddComponent<PinDragger>();
  dragger.cam = game._camera;
  game.pinDragger = &dragger;
  BuildScreen(r, game);
  return root;
}

}  // namespace mischief::pullthepin
