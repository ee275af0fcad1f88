/*
 * Builds a line-way stage in code from a layout: ground, areas, guards, camera and tutorial panel
 * are made under one root, while characters and pens are handed over as templates to copy.
 * BuildLineWayStage adds the game manager first and fills its fields as the helpers return their
 * components. Layout points are (x, z) pairs, so a Vec2's y becomes world z. The discs on show and
 * the guards' colliders take their sizes from the same layout radii, and must go on doing so for
 * the player to see what counts.
 */
#include "game/minigames/lineway/LineWayTemplate.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/fx/ParticlePresets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Camera.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/core/UiKit.h"
#include "game/minigames/lineway/LineWayAnimations.h"
#include "game/minigames/lineway/LineWayGameManager.h"
#include "game/minigames/lineway/WriteTrailTarget.h"
#include "game/toolkit/CameraFitWidth.h"

namespace mischief::lineway {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

// Each character's colour: its shirt, its discs, its path.
constexpr std::array<Color, 3> SET_COLORS{Palette::CLOTH_BLUE, Palette::CLOTH_ORANGE,
                                          Palette::CLOTH_PURPLE};
constexpr Color LAWN = Palette::GRASS;
constexpr Color REACH{1.0f, 0.2f, 0.15f, 0.55f};
constexpr float BODY_HEIGHT = 0.5f;   // where the bodies' spheres sit, so only x and z matter
constexpr float CAMERA_TILT = 28.0f;  // degrees from straight down
constexpr float REFERENCE_ASPECT = 9.0f / 16.0f;
// Room on the screen above the lawn (the level title, the tutorial line) and below it.
constexpr float TOP_MARGIN = 2.4f, BOTTOM_MARGIN = 2.2f, SIDE_MARGIN = 0.35f;

// Colours repeat after three sets: set 3 is blue again, like set 0.
Color SetColor(size_t i) {
  return SET_COLORS[i % SET_COLORS.size()];
}

eng::GameObject& Node(const std::string& name, eng::Transform& parent, Vec3 at) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(at);
  return go;
}

// The lawn the paths are drawn on, a low hedge round it and the park beyond.
void BuildGround(eng::Transform& r, const LineWayArea& area) {
  const Vec3 c(area.center.x, 0, area.center.y);
  eng::GameObject& lawn = Node("Lawn", r, c);
  // The box is 0.2 high and centred at -0.1, which puts its top at y = 0, the plane the areas and
  // guards stand on.
  AddPart(lawn.transform(), "Turf", Shapes::Box(Vec3(area.size.x, 0.2f, area.size.y)), LAWN,
          {Vec3(0, -0.1f, 0)});
  // The same box as the turf, so a hit from above lies on the visible lawn at y = 0.
  auto& col = lawn.AddComponent<eng::BoxCollider>();
  col.SetSize(Vec3(area.size.x, 0.2f, area.size.y));
  col.SetCenter(Vec3(0, -0.1f, 0));
  lawn.AddComponent<WriteTrailTarget>();
  // Mown stripes across the lawn, so the eye reads its size and the way the view slopes.
  for (float z = -area.size.y / 2 + 0.5f; z < area.size.y / 2; z += 2.0f)
    AddPart(lawn.transform(), "Stripe", Shapes::Box(Vec3(area.size.x, 0.01f, 1.0f)),
            Palette::Shade(LAWN, 1.07f), {Vec3(0, 0.0f, z + 0.5f)});

  eng::GameObject& park = Node("Park", r, c);
  // Its top is at -0.06, below the turf's 0, so the two surfaces do not share a plane and flicker
  // where they overlap.
  AddPart(park.transform(), "Ground", Shapes::Box(Vec3(area.size.x + 30, 0.2f, area.size.y + 30)),
          Palette::GRASS_DARK, {Vec3(0, -0.16f, 0)});
  // Half the hedge's 0.5 thickness is added so that its inner face stands at the lawn's edge: a
  // lawn 6 wide gives hw = 3.25 and a face at x = 3.
  const float hw = area.size.x / 2 + 0.25f, hd = area.size.y / 2 + 0.25f;
  const Color hedge = Palette::LEAF_DARK;
  AddPart(park.transform(), "HedgeNear",
          Shapes::RoundedBox(Vec3(2 * hw + 0.5f, 0.35f, 0.5f), 0.15f), hedge,
          {Vec3(0, 0.12f, -hd)});
  AddPart(park.transform(), "HedgeFar", Shapes::RoundedBox(Vec3(2 * hw + 0.5f, 0.5f, 0.5f), 0.2f),
          hedge, {Vec3(0, 0.2f, hd)});
  for (float side : {-1.0f, 1.0f})
    AddPart(park.transform(), "HedgeSide", Shapes::RoundedBox(Vec3(0.5f, 0.45f, 2 * hd), 0.18f),
            hedge, {Vec3(side * hw, 0.18f, 0)});
  // Trees beyond the far hedge.
  for (int i = -2; i <= 2; ++i) {
    // i & 1 is 1 for odd i, negative ones included, so the sizes alternate 2.6, 3.0, 2.6, 3.0,
    // 2.6.
    eng::GameObject& tree = Props::Tree(&park.transform(), 2.6f + 0.4f * static_cast<float>(i & 1));
    tree.transform().SetLocalPosition(Vec3(static_cast<float>(i) * 2.2f, 0, hd + 1.4f));
  }
}

// A flat disc of radius 1 with a rim, for an area object scaled by its radius.
void Disc(eng::Transform& t, const Color& fill, const Color& rim) {
  // Callers scale x and z by the area's radius and leave y at 1, so the thickness and the small
  // lifts stay the same whatever the radius.
  AddPart(t, "Disc", Shapes::Cylinder(1.0f, 0.02f, 36), fill, {Vec3(0, 0.01f, 0)});
  AddPart(t, "Rim", Shapes::Torus(0.95f, 0.05f, 36, 6), rim, {Vec3(0, 0.02f, 0)});
}

// A pennant on a pole at the back of the goal, in the character's colour.
GoalObject& GoalFlag(eng::Transform& r, size_t i, Vec3 at) {
  eng::GameObject& go = Node("GoalObject" + std::to_string(i), r, at);
  eng::Transform& t = go.transform();
  AddPart(t, "Pole", Shapes::Cylinder(0.04f, 1.4f), Palette::CLOTH_WHITE, {Vec3(0, 0.7f, 0)});
  AddPart(t, "Knob", Shapes::Sphere(0.07f), Palette::COIN_GOLD, {Vec3(0, 1.42f, 0)});
  AddPart(t, "Flag", Shapes::Box(Vec3(0.55f, 0.34f, 0.03f)), SetColor(i), {Vec3(0.3f, 1.2f, 0)});
  auto& col = go.AddComponent<eng::BoxCollider>();
  col.SetSize(Vec3(0.2f, 1.4f, 0.2f));
  col.SetCenter(Vec3(0, 0.7f, 0));
  return go.AddComponent<GoalObject>();
}

PlayerGoalSet BuildSet(eng::Transform& r, size_t i, const LineWaySet& set) {
  PlayerGoalSet out;
  out.color = SetColor(i);
  eng::GameObject& start =
      Node("StartArea" + std::to_string(i), r, Vec3(set.start.x, 0, set.start.y));
  start.transform().SetLocalScale(Vec3(set.startRadius, 1, set.startRadius));
  Disc(start.transform(), Palette::Shade(out.color, 0.85f), Palette::CLOTH_WHITE);
  auto& sa = start.AddComponent<StartArea>();
  out._startArea = &sa;

  eng::GameObject& goal = Node("GoalArea" + std::to_string(i), r, Vec3(set.goal.x, 0, set.goal.y));
  goal.transform().SetLocalScale(Vec3(set.goalRadius, 1, set.goalRadius));
  Disc(goal.transform(), Palette::CLOTH_WHITE, out.color);
  AddPart(goal.transform(), "Bullseye", Shapes::Cylinder(0.55f, 0.02f, 30), out.color,
          {Vec3(0, 0.02f, 0)});
  auto& ga = goal.AddComponent<GoalArea>();
  eng::GameObject& burst = Node("ReachedEffect", goal.transform(), Vec3(0, 0.2f, 0));
  ga._effect = &eng::AddParticlePreset(burst, eng::ParticlePreset::StarsPop, false);
  out._goalArea = &ga;
  // Steps of 0.7 radii on both axes put the pole 0.99 radii from the centre, just inside the rim:
  // a radius of 0.6 gives (-0.42, +0.42). The parent is the stage root because the goal node's
  // radius scale would distort the flag.
  out._goalObject = &GoalFlag(
      r, i, Vec3(set.goal.x - set.goalRadius * 0.7f, 0, set.goal.y + set.goalRadius * 0.7f));
  return out;
}

// Build and hair alternate while skin follows i % 3, so the looks repeat after six guards.
CharacterLook GuardLook(size_t i) {
  CharacterLook l;
  l.build = i % 2 ? BodyBuild::Round : BodyBuild::Average;
  l.hairStyle = i % 2 ? HairStyle::Bald : HairStyle::Short;
  l.hair = Palette::HAIR_GREY;
  l.skin = i % 3 == 1 ? Palette::SKIN_TAN : Palette::SKIN_PALE;
  l.shirt = Palette::CLOTH_CHARCOAL;
  l.pants = Palette::CLOTH_DENIM;
  l.longSleeves = true;
  l.shoes = Palette::SHOE_BLACK;
  return l;
}

Enemy& BuildEnemy(eng::Transform& r, size_t i, const LineWayEnemy& e) {
  eng::GameObject& go = Node("Enemy" + std::to_string(i), r, Vec3(e.at.x, 0, e.at.y));
  go.transform().SetLocalEulerAngles(Vec3(0, e.facing, 0));
  // The reach, as a red ring on the lawn: touch it and you are caught.
  AddPart(go.transform(), "Reach", Shapes::Cylinder(e.radius, 0.01f, 40),
          ContentMaterials::Transparent(REACH), {Vec3(0, 0.015f, 0)});
  AddPart(go.transform(), "ReachRim", Shapes::Torus(e.radius - 0.03f, 0.03f, 40, 6),
          Palette::UI_NEGATIVE, {Vec3(0, 0.02f, 0)});
  Character c =
      CharacterBuilder(GuardLook(i)).Controller(GuardController()).Build("Guard", &go.transform());
  // The trigger has to sit on the Enemy's object or below it, since Player::OnTriggerEnter
  // searches upward from the collider it met. Its radius is the guard's reach alone; the
  // character's 0.25 comes from its own sphere. A guard of 0.6 therefore catches at 0.85 between
  // centres, the distance WalkClear tests.
  auto& col = go.AddComponent<eng::SphereCollider>();
  col.SetRadius(e.radius);
  col.SetCenter(Vec3(0, BODY_HEIGHT, 0));
  col.SetTrigger(true);
  auto& enemy = go.AddComponent<Enemy>();
  enemy._animator = c.animator.Get();
  return enemy;
}

CharacterLook SneakerLook(size_t i) {
  CharacterLook l;
  l.age = AgeGroup::Child;
  l.shirt = SetColor(i);
  // There are as many cases as colours in SET_COLORS, so shirt and look repeat together; case 0
  // keeps the default skin.
  switch (i % 3) {
    case 0:
      l.hairStyle = HairStyle::Spiky;
      l.hair = Palette::HAIR_BLACK;
      l.pants = Palette::CLOTH_DENIM;
      l.shorts = true;
      break;
    case 1:
      l.hairStyle = HairStyle::Ponytail;
      l.hair = Palette::HAIR_AUBURN;
      l.skin = Palette::SKIN_TAN;
      l.pants = Palette::CLOTH_CHARCOAL;
      break;
    default:
      l.hairStyle = HairStyle::Buns;
      l.hair = Palette::HAIR_BLONDE;
      l.skin = Palette::SKIN_BROWN;
      l.pants = Palette::CLOTH_KHAKI;
      l.skirt = true;
      break;
  }
  return l;
}

// A character to copy: its body a kinematic sphere, so guards' reaches notice it.
eng::Template SneakerTemplate(size_t i) {
  // The index is captured by value because the builder can run after the loop that made the
  // template has ended.
  return eng::Template("LineWay/Sneaker" + std::to_string(i), [i]() -> eng::GameObject& {
    eng::GameObject& go = eng::GameObject::Create("Player" + std::to_string(i));
    Character c = CharacterBuilder(SneakerLook(i))
                      .Controller(SneakerController())
                      .Build("Body", &go.transform());
    auto& body = go.AddComponent<eng::Rigidbody>();
    // Player::Walk sets the position itself, so physics must neither pull the body down nor push
    // it off its path.
    body.SetKinematic(true);
    body.SetUseGravity(false);
    auto& col = go.AddComponent<eng::SphereCollider>();
    // The solver keeps its paths clear by this same constant; a larger sphere here could be caught
    // on a path SolveWalk accepted.
    col.SetRadius(WALKER_RADIUS);
    col.SetCenter(Vec3(0, BODY_HEIGHT, 0));
    auto& player = go.AddComponent<Player>();
    player._animator = c.animator.Get();
    return go;
  });
}

eng::Template PenTemplate() {
  return eng::Template("LineWay/Pen", []() -> eng::GameObject& {
    eng::GameObject& go = eng::GameObject::Create("TrailWriter");
    auto& line = go.AddComponent<eng::LineRenderer>();
    line.SetWidth(0.16f);
    eng::GameObject& fx = eng::GameObject::Create("DrawEffect", &go.transform());
    auto& sparks = eng::AddParticlePreset(fx, eng::ParticlePreset::Sparks, false);
    auto& pen = go.AddComponent<TrailWriter>();
    pen._lr = &line;
    pen._drawEffect = &sparks;
    return go;
  });
}

// Frames the lawn for a 9:16 screen, leaving room above for the title and the tutorial line;
// narrower screens widen the view (CameraFitWidth) so the lawn's sides stay in.
eng::Camera& BuildCamera(eng::Transform& r, const LineWayLayout& layout) {
  const LineWayArea& a = layout.area;
  const float fov = layout.camera.fieldOfView;
  const float t = std::tan(glm::radians(fov / 2));
  const float tilt = glm::radians(CAMERA_TILT);
  // Seen from 28 degrees off the vertical, depth along the ground shrinks by cos 28, about 0.883:
  // a lawn 10 deep takes up 8.83.
  const float seenDepth = a.size.y * std::cos(tilt);
  const float distH = (seenDepth + TOP_MARGIN + BOTTOM_MARGIN) / 2 / t;
  const float distW = (a.size.x / 2 + SIDE_MARGIN) / (t * REFERENCE_ASPECT);
  // The larger distance fits both height and width. For a 6 by 10 lawn at 50 degrees, t is 0.466,
  // so height needs (8.83 + 4.6) / 2 / 0.466, about 14.4, and width needs 3.35 / (0.466 * 0.5625),
  // about 12.8; height decides.
  const float dist = std::max(distH, distW);
  // The top margin is 0.2 larger, so the view's centre lies 0.1 above the lawn's on screen;
  // dividing by the cosine turns that into about 0.113 along the ground toward +z.
  const Vec3 look(a.center.x, 0, a.center.y + (TOP_MARGIN - BOTTOM_MARGIN) / 2 / std::cos(tilt));
  eng::GameObject& go =
      Node("LineWayCamera", r, look + Vec3(0, dist * std::cos(tilt), -dist * std::sin(tilt)));
  go.transform().LookAt(look);
  auto& cam = go.AddComponent<eng::Camera>();
  cam.fieldOfView = fov;
  cam.depth = 2.0f;
  cam.farClipPlane = 120.0f;
  cam.backgroundColor = Palette::SKY;
  auto& fit = go.AddComponent<CameraFitWidth>();
  // Angle and aspect must match those dist was worked out from, or the fitted view no longer
  // frames the lawn as planned.
  fit.fieldOfView = fov;
  fit.referenceAspect = REFERENCE_ASPECT;
  return cam;
}

// The tutorial: a finger over each start area (placed by the manager when it starts).
void BuildTutorial(eng::Transform& r, LineWayGameManager& game) {
  eng::GameObject& canvas = UiKit::CreateCanvas("LineWayCanvas", 5);
  canvas.transform().SetParent(&r, false);
  // The manager gets the full-screen panel inside the canvas, not the canvas itself.
  game._tutorialCanvas = &UiKit::CreateFullScreen("Tutorial", canvas);
}
}  // namespace

eng::GameObject& BuildLineWayStage(const LineWayLayout& layout) {
  eng::GameObject& root = eng::GameObject::Create("LineWayStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<LineWayGameManager>();
  // Just the address is kept, so the caller's layout must outlive the stage.
  game.level = &layout;
  BuildGround(r, layout.area);
  // One index ties the layout's set, its areas and its character template together, so both lists
  // must grow in step.
  for (size_t i = 0; i < layout.sets.size(); ++i) {
    game._playerGoalSets.push_back(BuildSet(r, i, layout.sets[i]));
    game._playerPref.push_back(SneakerTemplate(i));
  }
  for (size_t i = 0; i < layout.enemies.size(); ++i)
    game._enemies.emplace_back(&BuildEnemy(r, i, layout.enemies[i]));
  game._trailWriterPref = PenTemplate();
  game._camera = &BuildCamera(r, layout);
  BuildTutorial(r, game);
  return root;
}

}  // namespace mischief::lineway
