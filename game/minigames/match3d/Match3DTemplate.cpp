#include "game/minigames/match3d/Match3DTemplate.h"

#include "engine/fx/ParticlePresets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/core/UiKit.h"
#include "game/minigames/match3d/Match3DGameManager.h"
#include "game/toolkit/CameraFitWidth.h"

namespace mischief::match3d {

namespace {
using eng::Color;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;

constexpr float TOP = 0.1f;  // thickness of the table top and the tray
constexpr float RIM = 0.3f;  // height of the rim above the top
// The front rim is lower: the camera looks over it from the front, and a full-height rim hid
// an object lying against it (the player could not take it, and a pair never finished).
constexpr float FRONT_RIM = 0.08f;
constexpr float WALL = 0.08f;  // its thickness
constexpr float TRAY_MIN_Z = -2.1f;
constexpr float TRAY_MIN_X = HOLE_X - 1.05f, TRAY_MAX_X = HOLE_X + 1.05f;
constexpr float HOLE = 0.5f;  // the gap's side
constexpr float FLOOR_Y = -0.8f;
constexpr float GATE_SCALE = 0.5f;

const Color TABLE_TOP{0.50f, 0.80f, 0.74f, 1.0f};  // a mint play mat
const Color TRAY{0.36f, 0.42f, 0.62f, 1.0f};
const Color PAD{0.55f, 0.85f, 1.0f, 1.0f};
const Color GATE{1.0f, 0.75f, 0.25f, 1.0f};

// A solid block from lo to hi with a look.
void Block(Transform& parent, const char* name, Vec3 lo, Vec3 hi, const Color& colour,
           bool solid = true) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetLocalPosition((lo + hi) * 0.5f);
  const Vec3 size = hi - lo;
  AddPart(go.transform(), "Mesh", Shapes::RoundedBox(size, std::min(0.03f, size.y * 0.3f)), colour);
  if (solid) go.AddComponent<eng::BoxCollider>().SetSize(size);
}

// The table the pile falls onto, with a rim all round so nothing rolls off (what rolls over
// the low front rim lands on the tray, still in play).
void Table(Transform& r) {
  Block(r, "TableTop", Vec3(TABLE_MIN_X, -TOP, TABLE_MIN_Z), Vec3(TABLE_MAX_X, 0, TABLE_MAX_Z),
        TABLE_TOP);
  const Color rim = Palette::WOOD;
  Block(r, "RimBack", Vec3(TABLE_MIN_X, 0, TABLE_MAX_Z - WALL), Vec3(TABLE_MAX_X, RIM, TABLE_MAX_Z),
        rim);
  Block(r, "RimFront", Vec3(TABLE_MIN_X, 0, TABLE_MIN_Z),
        Vec3(TABLE_MAX_X, FRONT_RIM, TABLE_MIN_Z + WALL), rim);
  Block(r, "RimLeft", Vec3(TABLE_MIN_X, 0, TABLE_MIN_Z), Vec3(TABLE_MIN_X + WALL, RIM, TABLE_MAX_Z),
        rim);
  Block(r, "RimRight", Vec3(TABLE_MAX_X - WALL, 0, TABLE_MIN_Z),
        Vec3(TABLE_MAX_X, RIM, TABLE_MAX_Z), rim);
  for (float x : {TABLE_MIN_X + 0.15f, TABLE_MAX_X - 0.15f})
    for (float z : {TABLE_MIN_Z + 0.15f, TABLE_MAX_Z - 0.15f})
      Block(r, "Leg", Vec3(x - 0.08f, FLOOR_Y, z - 0.08f), Vec3(x + 0.08f, -TOP, z + 0.08f),
            Palette::WOOD_DARK, false);
  Block(r, "Floor", Vec3(-8, FLOOR_Y - 0.1f, -6), Vec3(8, FLOOR_Y, 10), Palette::FLOOR_TILE, false);
}

// The tray in front of the table: its surface round the gap, the two slot pads, the gates.
void Tray(Transform& r, Match3DObjectChecker& checker) {
  const float hz0 = SLOT_Z - HOLE * 0.5f, hz1 = SLOT_Z + HOLE * 0.5f;
  const float hx0 = HOLE_X - HOLE * 0.5f, hx1 = HOLE_X + HOLE * 0.5f;
  const float z1 = TABLE_MIN_Z;
  Block(r, "TrayLeft", Vec3(TRAY_MIN_X, -TOP, TRAY_MIN_Z), Vec3(hx0, 0, z1), TRAY);
  Block(r, "TrayRight", Vec3(hx1, -TOP, TRAY_MIN_Z), Vec3(TRAY_MAX_X, 0, z1), TRAY);
  Block(r, "TrayFront", Vec3(hx0, -TOP, TRAY_MIN_Z), Vec3(hx1, 0, hz0), TRAY);
  Block(r, "TrayBack", Vec3(hx0, -TOP, hz1), Vec3(hx1, 0, z1), TRAY);
  Block(r, "TrayLip", Vec3(TRAY_MIN_X, 0, TRAY_MIN_Z), Vec3(TRAY_MAX_X, 0.1f, TRAY_MIN_Z + WALL),
        Palette::Shade(TRAY, 0.8f));
  // The gap's inside, dark, so it reads as a hole once the gates slide apart.
  Block(r, "Gap", Vec3(hx0, -0.6f, hz0), Vec3(hx1, -0.55f, hz1), Color(0.1f, 0.1f, 0.15f, 1),
        false);

  for (float side : {-1.0f, 1.0f}) {
    eng::GameObject& slot = eng::GameObject::Create(side < 0 ? "SlotLeft" : "SlotRight", &r);
    slot.transform().SetLocalPosition(Vec3(HOLE_X + side * SLOT_OFFSET, 0.0f, SLOT_Z));
    AddPart(slot.transform(), "Pad", Shapes::RoundedBox(Vec3(0.55f, 0.02f, 0.55f), 0.008f), PAD,
            {Vec3(0, 0.01f, 0)});
    AddPart(slot.transform(), "Ring", Shapes::Torus(0.22f, 0.02f), Palette::CLOTH_WHITE,
            {Vec3(0, 0.025f, 0)});
    auto& c = slot.AddComponent<Connectable>();
    (side < 0 ? checker.left : checker.right) = &c;
  }
  // The gates hang under a parent at the gap, half its scale across, so local x 0 closes them
  // and local x -1 / 1 slides each under the tray on its side.
  eng::GameObject& gates = eng::GameObject::Create("Gates", &r);
  gates.transform().SetLocalPosition(Vec3(HOLE_X, -0.03f, SLOT_Z));
  gates.transform().SetLocalScale(Vec3(GATE_SCALE, 1.0f, 1.0f));
  for (float side : {-1.0f, 1.0f}) {
    eng::GameObject& gate =
        eng::GameObject::Create(side < 0 ? "GateLeft" : "GateRight", &gates.transform());
    AddPart(gate.transform(), "Panel", Shapes::Box(Vec3(HOLE * 0.5f / GATE_SCALE, 0.04f, HOLE)),
            GATE, {Vec3(side * HOLE * 0.25f / GATE_SCALE, 0, 0)});
    (side < 0 ? checker.gateLeft : checker.gateRight) = &gate.transform();
  }
  eng::GameObject& fx = eng::GameObject::Create("MergeEffect", &r);
  fx.transform().SetLocalPosition(Vec3(HOLE_X, 0.3f, SLOT_Z));
  checker.mergeEffect = &eng::AddParticlePreset(fx, eng::ParticlePreset::StarsPop, false);
}

}  // namespace

eng::GameObject& BuildMatch3DTemplate() {
  eng::GameObject& root = eng::GameObject::Create("Match3DStage");
  Transform& r = root.transform();
  auto& game = root.AddComponent<Match3DGameManager>();
  Table(r);
  eng::GameObject& checkerGo = eng::GameObject::Create("ObjectsChecker", &r);
  auto& checker = checkerGo.AddComponent<Match3DObjectChecker>();
  Tray(r, checker);
  game.objectsChecker = &checker;

  eng::GameObject& camGo = eng::GameObject::Create("Match3DCamera", &r);
  camGo.transform().SetPosition(Vec3(HOLE_X, 5.3f, -3.1f));
  camGo.transform().LookAt(Vec3(HOLE_X, 0.0f, 0.45f));
  auto& cam = camGo.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  camGo.AddComponent<CameraFitWidth>().fieldOfView = 56.0f;
  cam.farClipPlane = 40.0f;
  cam.backgroundColor = Palette::WALL_BLUE;
  game._camera = &cam;

  eng::GameObject& draggerGo = eng::GameObject::Create("Dragger", &r);
  auto& dragger = draggerGo.AddComponent<StandardDragger>();
  dragger.cam = &cam;
  dragger.planePoint = Vec3(0.0f, 0.45f, 0.0f);
  dragger.planeNormal = Vec3(0.0f, -1.0f, 0.0f);  // away from the camera above
  dragger.compareCoordinate = Vec3(1.0f, 0.0f, 1.0f);
  dragger.minDistanceToConnect = 0.5f;
  dragger.connectOffset = Vec3(0.0f, 0.2f, 0.0f);
  dragger.isAutoBackToOriginal = false;
  game.dragger = &dragger;

  eng::GameObject& hint = UiKit::CreateCanvas("Match3DTutorial", 8);
  hint.transform().SetParent(&r, false);
  game._tutorialCanvas = hint.GetComponent<eng::Canvas>();
  game._hintArea = &UiKit::CreateFullScreen("HintArea", hint);
  return root;
}

}  // namespace mischief::match3d
