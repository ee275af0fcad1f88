/*
 * Assembles a level's stage as a tree of game objects under one root. BuildCutTheBoardStage puts
 * the manager on the root first, then runs the builders, which read the layout and hand the
 * manager what it needs: planks, door, character, camera, guide line and swipe surface. The order
 * matters where one step uses another's result, as the swipe surface takes the camera from the
 * manager. Everything is played on the plane z = 0, with smaller z nearer the camera, so the z
 * offsets decide what is drawn in front.
 */
#include "game/minigames/cuttheboard/CutTheBoardTemplate.h"

#include <cmath>
#include <string>

#include "engine/fx/ParticlePresets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/core/UiKit.h"
#include "game/minigames/cuttheboard/CutTheBoardGameManager.h"
#include "game/minigames/cuttheboard/HazardBuilder.h"
#include "game/minigames/cuttheboard/WalkerClips.h"
#include "game/toolkit/CameraFitWidth.h"
#include "game/toolkit/FixedLayers.h"

namespace mischief::cuttheboard {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr Color BACKDROP{0.62f, 0.84f, 0.96f, 1.0f};
constexpr Color GROUND{0.55f, 0.40f, 0.28f, 1.0f};
constexpr Color BRICK{0.55f, 0.58f, 0.66f, 1.0f};
constexpr Color LOCK_BLOCK{0.42f, 0.40f, 0.46f, 1.0f};
constexpr Color GUIDE{1.0f, 1.0f, 1.0f, 0.85f};
// With the reference aspect this gives half a width of 8 * 9 / 16 = 4.5, which is the layout's
// HALF_WIDTH. Changing one without the other would crop the level's sides or leave a margin.
constexpr float CAMERA_SIZE = 8.0f;      // half the view's height at 9:16
constexpr float CAMERA_CENTRE_Y = 5.0f;  // the floor low, the ground under it filling the rest
constexpr float REFERENCE_ASPECT = 9.0f / 16.0f;
constexpr float PLAYER_RADIUS = 0.22f;
constexpr float PLAYER_HEIGHT = 1.05f;
constexpr float MODEL_SCALE = 0.62f;  // the built character is about 1.7 m tall
constexpr float BORDER_HEIGHT = 0.12f;
constexpr float DOOR_SCALE = 0.7f;
constexpr float DEPTH = 0.6f;  // of blocks and planks, towards the camera

Vec3 At(Vec2 p, float z = 0.0f) {
  return {p.x, p.y, z};
}

void BuildBackdrop(eng::Transform& r) {
  // The sky's front face lies at z = 2 - 0.1 = 1.9, and the brick lines at 1.88 sit just before it
  // so that they are not hidden.
  AddPart(r, "Sky", Shapes::Box(Vec3(30.0f, 30.0f, 0.2f)), BACKDROP, {Vec3(0, 7.0f, 2.0f)});
  // The floor of every level stands on y = 0..1: earth up to its top, grass on it.
  AddPart(r, "Ground", Shapes::Box(Vec3(30.0f, 8.0f, 3.0f)), GROUND, {Vec3(0, -3.0f, 0.6f)});
  // Reaches from y = 0.90 to 1.02, so the grass stands 2 cm above the earth and the two tops do
  // not coincide.
  AddPart(r, "Grass", Shapes::Box(Vec3(30.0f, 0.12f, 3.0f)), Palette::CLOTH_GREEN,
          {Vec3(0, 0.96f, 0.6f)});
  // Faint bricks so the wall reads as one.
  for (int k = 0; k < 14; ++k)
    AddPart(r, "BrickLine", Shapes::Box(Vec3(30.0f, 0.03f, 0.02f)), Palette::Shade(BACKDROP, 0.93f),
            {Vec3(0, 0.5f + static_cast<float>(k), 1.88f)});
}

void BuildBlock(eng::Transform& r, const CutBlock& b) {
  eng::GameObject& go = eng::GameObject::Create(b.lock ? "Lock" : "Wall", &r);
  go.transform().SetLocalPosition(At(b.center));
  // The tag and layer set a lock block apart from a plain wall; the collider is built the same way
  // for both.
  if (b.lock) {
    go.tag = "Lock";
    go.layer = FixedLayers::LOCK;
  }
  auto& box = go.AddComponent<eng::BoxCollider>();
  // The box is 1.2 deep and centred on z = 0, twice the depth of a plank, so bodies on the play
  // plane meet it well inside its edges.
  box.SetSize(Vec3(b.size, DEPTH * 2.0f));
  AddPart(go.transform(), "Block", Shapes::Box(Vec3(b.size, DEPTH * 2.0f)),
          b.lock ? LOCK_BLOCK : BRICK);
  // A lighter strip whose top is level with the block's. It is 0.02 deeper than the block, so its
  // front face stands 1 cm proud and does not flicker against the block's.
  AddPart(go.transform(), "Top", Shapes::Box(Vec3(b.size.x, 0.06f, DEPTH * 2.0f + 0.02f)),
          Palette::Shade(b.lock ? LOCK_BLOCK : BRICK, 1.2f), {Vec3(0, b.size.y * 0.5f - 0.03f, 0)});
}

// Makes the planks in level order and registers each with the manager. The factory takes both
// hinge flags, and the caps drawn here are only the visible sign of them.
void BuildPlanks(eng::Transform& r, const CutTheBoardLayout& layout, CutTheBoardGameManager& game) {
  PlankFactory factory;
  factory.color = Palette::WOOD_LIGHT;
  factory.depth = DEPTH;
  for (const CutPlank& p : layout.planks) {
    const eng::Quat rot = eng::Euler(0, 0, p.angle);
    Board& board = factory.Make(&r, At(p.center), rot, p.length, p.leftHinge, p.rightHinge);
    game.Boards.push_back(&board);
    const Vec3 along = rot * Vec3(1, 0, 0);
    for (auto [end, hinged] : {std::pair{-0.5f, p.leftHinge}, std::pair{0.5f, p.rightHinge}}) {
      if (!hinged) continue;
      // The cap hangs under the stage and not under the board, so it stays put when the plank
      // swings or is cut. For a level plank of length 2 centred at (1, 3) and hinged on the right,
      // it sits at (2, 3) with z = -(0.3 + 0.05) = -0.35, just before the plank's front face. The
      // quarter turn about x points the cylinder's axis at the camera.
      AddPart(r, "Hinge", Shapes::Cylinder(0.11f, 0.1f), Palette::CLOTH_CHARCOAL,
              {At(p.center) + along * (p.length * end) - Vec3(0, 0, DEPTH * 0.5f + 0.05f),
               Vec3(90, 0, 0)});
    }
  }
}

Player& BuildPlayer(eng::Transform& r, const CutTheBoardLayout& layout) {
  eng::GameObject& go = eng::GameObject::Create("Player", &r);
  go.transform().SetLocalPosition(At(layout.player));
  // A yaw of 90 degrees turns the body's forward axis +z to +x, so a positive facing looks right.
  go.transform().SetLocalEulerAngles(Vec3(0, layout.facing > 0 ? 90.0f : -90.0f, 0));
  auto& capsule = go.AddComponent<eng::CapsuleCollider>();
  capsule.SetRadius(PLAYER_RADIUS);
  capsule.SetHeight(PLAYER_HEIGHT);
  // The object's origin is at the feet, so the capsule is raised by half its height to stand on
  // it.
  capsule.SetCenter(Vec3(0, PLAYER_HEIGHT * 0.5f, 0));
  // Without friction, a wall or plank the body presses against cannot hold it up by rubbing.
  capsule.SetFriction(0.0f);
  auto& rb = go.AddComponent<eng::Rigidbody>();
  rb.SetMass(1.0f);
  // Frozen rotation keeps the capsule upright when it is hit, and frozen z keeps it on the play
  // plane.
  rb.SetConstraints(eng::RigidbodyConstraints::FREEZE_ROTATION |
                    eng::RigidbodyConstraints::FREEZE_POSITION_Z);
  eng::GameObject& model = eng::GameObject::Create("Model", &go.transform());
  // Only the model is scaled, which leaves the collider in metres: 1.7 * 0.62 is about 1.05, the
  // capsule's height.
  model.transform().SetLocalScale(Vec3(MODEL_SCALE));
  CharacterLook look;
  look.shirt = Palette::CLOTH_ORANGE;
  look.pants = Palette::CLOTH_DENIM;
  look.hairStyle = HairStyle::Spiky;
  Character c =
      CharacterBuilder(look).Controller(WalkerController()).Build("Walker", &model.transform());
  // A marker 0.12 m above the feet. As a child of the body it moves with it, and the walker reads
  // its height from there.
  eng::GameObject& border = eng::GameObject::Create("IgnoreHeightBorder", &go.transform());
  border.transform().SetLocalPosition(Vec3(0, BORDER_HEIGHT, 0));
  auto& walker = go.AddComponent<Walker>();
  walker.ignoreHeightBorder = &border.transform();
  walker._animator = c.animator;
  auto& player = go.AddComponent<Player>();
  player._animator = c.animator;
  player._selfWalker = &walker;
  player._collider = &capsule;
  player._rb = &rb;
  // Gathered from the character's own root, so the blood particles and the shadow stay out of the
  // list.
  for (eng::MeshRenderer* mr : c.root->GetComponentsInChildren<eng::MeshRenderer>(true))
    player._renderer.push_back(mr);
  eng::GameObject& blood = eng::GameObject::Create("Blood", &go.transform());
  blood.transform().SetLocalPosition(Vec3(0, 0.6f, 0));
  auto& ps = eng::AddParticlePreset(blood, eng::ParticlePreset::Splash, false);
  ps.SetStartColor(Color(0.85f, 0.05f, 0.08f, 1.0f));
  player._blood = &ps;
  go.AddComponent<eng::BlobShadow>().size = Vec2(0.55f, 0.4f);
  return player;
}

Door& BuildDoor(eng::Transform& r, const CutTheBoardLayout& layout) {
  eng::GameObject& go = eng::GameObject::Create("Door", &r);
  go.tag = "Door";
  go.transform().SetLocalPosition(At(layout.door, 0.15f));
  auto& trigger = go.AddComponent<eng::BoxCollider>();
  trigger.SetTrigger(true);
  // The door is set back to z = 0.15, but a depth of 1.2 makes the trigger span z from -0.45 to
  // 0.75, which takes in the character's plane at z = 0.
  trigger.SetSize(Vec3(0.5f, 1.4f, 1.2f));
  trigger.SetCenter(Vec3(0, 0.7f, 0));
  auto& door = go.AddComponent<Door>();
  eng::GameObject& prop = Props::Door(&go.transform(), Palette::CLOTH_RED);
  prop.transform().SetLocalScale(Vec3(DOOR_SCALE));
  prop.transform().SetLocalEulerAngles(Vec3(0, 180.0f, 0));  // its front to the camera
  // The leaf is found by name. If the model has no such child, doorAxis stays null and
  // Door::Update does nothing, while the trigger still reports the goal.
  if (eng::Transform* hinge = prop.transform().Find("Hinge")) {
    door.doorAxis = hinge;
    door.defaultEuler = hinge->localEulerAngles();
    // Measured from the model's own rest angle, so the swing is 100 degrees whatever pose the leaf
    // was built in.
    door.openEuler = door.defaultEuler + Vec3(0, 100.0f, 0);
  }
  return door;
}

eng::Camera& BuildCamera(eng::Transform& r) {
  eng::GameObject& go = eng::GameObject::Create("CutTheBoardCamera", &r);
  go.transform().SetLocalPosition(Vec3(0, CAMERA_CENTRE_Y, -10.0f));
  auto& cam = go.AddComponent<eng::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = CAMERA_SIZE;
  cam.depth = 2.0f;
  cam.farClipPlane = 40.0f;
  cam.backgroundColor = BACKDROP;
  auto& fit = go.AddComponent<CameraFitWidth>();
  fit.orthographicSize = CAMERA_SIZE;
  fit.referenceAspect = REFERENCE_ASPECT;
  return cam;
}

void BuildGuide(eng::Transform& r, const CutTheBoardLayout& layout, CutTheBoardGameManager& game) {
  eng::GameObject& go = eng::GameObject::Create("GuideLine", &r);
  auto& line = go.AddComponent<eng::LineRenderer>();
  // Needs at least one swipe, which CutTheBoardLayout::Check demands.
  const CutSwipe& s = layout.swipes.front();
  // Dashes along the first intended swipe, in front of everything.
  std::vector<Vec3> pts;
  const Vec2 d = s.to - s.from;
  // Roughly one step per 0.35 m and never fewer than two: a swipe of 2 m gives 5 steps, and one of
  // 0.5 m gives 1, raised to 2. The loop includes both ends, so there is one more point than
  // steps.
  const int dashes = std::max(2, static_cast<int>(glm::length(d) / 0.35f));
  for (int i = 0; i <= dashes; ++i)
    pts.push_back(At(s.from + d * (static_cast<float>(i) / static_cast<float>(dashes)), -1.0f));
  line.SetPositions(pts);
  line.SetWidth(0.08f);
  line.SetColor(GUIDE);
  game.GuideLine = &go;
}

void BuildScreen(eng::Transform& r, CutTheBoardGameManager& game) {
  eng::GameObject& canvas = UiKit::CreateCanvas("CutTheBoardCanvas", 1);
  canvas.transform().SetParent(&r, false);
  eng::GameObject& area = UiKit::CreateFullScreen("SwipeArea", canvas);
  auto& image = area.AddComponent<eng::Image>();
  image.color = Color(0.0f);
  image.ignoreForOverUi = true;
  auto& handler = area.AddComponent<PointerEventHandler>();
  // Copied from the manager here, so BuildCamera has to run before this.
  handler.camera = game._camera;
  game._pointerEH = &handler;

  eng::GameObject& trail = eng::GameObject::Create("Trailer", &r);
  // At z = -1.5 the trail passes in front of the guide line, which lies at z = -1.
  trail.transform().SetLocalPosition(Vec3(0, 0, -1.5f));
  auto& tr = trail.AddComponent<eng::TrailRenderer>();
  tr.time = 0.0f;
  tr.startWidth = 0.16f;
  tr.endWidth = 0.0f;
  tr.startColor = Color(1.0f, 1.0f, 1.0f, 0.95f);
  tr.endColor = Color(0.7f, 0.9f, 1.0f, 0.0f);
  tr.minVertexDistance = 0.05f;
  handler.trailer = &tr;
}
}  // namespace

eng::GameObject& BuildCutTheBoardStage(const CutTheBoardLayout& layout) {
  // Comes before the builders because they put objects on the FixedLayers layers.
  FixedLayers::Register();
  eng::GameObject& root = eng::GameObject::Create("CutTheBoardStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<CutTheBoardGameManager>();
  // Keeps a pointer and not a copy, so the layout must outlive the stage.
  game.level = &layout;
  BuildBackdrop(r);
  for (const CutBlock& b : layout.blocks) BuildBlock(r, b);
  BuildPlanks(r, layout, game);
  for (const CutHazard& h : layout.hazards) BuildHazard(r, h);
  game.Goal = &BuildDoor(r, layout);
  game._player = &BuildPlayer(r, layout);
  game._camera = &BuildCamera(r);
  BuildGuide(r, layout, game);
  BuildScreen(r, game);
  return root;
}

}  // namespace mischief::cuttheboard
