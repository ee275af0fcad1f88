/*
 * Builds the whole stage in code from primitive shapes and connects its components. Each Build
 * function adds one object under the root and hands on what later steps need: the outlet and the
 * plug's cable end go to the cable, and the tinted renderers gather in one list for the wire. The
 * table component collects the references through which Arrange later moves everything, so the
 * pieces are made at the origin and get their places at the end.
 */
#include "game/minigames/chargephone/ChargePhoneTemplate.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/minigames/chargephone/ChargePhoneAnimations.h"
#include "game/minigames/chargephone/ChargePhoneGameManager.h"
#include "game/minigames/chargephone/ChargePhoneTable.h"

namespace mischief::chargephone {

namespace {
using eng::Color;
using eng::Transform;
using eng::Vec3;
namespace S = ChargePhoneSize;

constexpr int CABLE_PIECES = 16;
constexpr float CABLE_THICKNESS = 0.014f;
constexpr Color BATTERY_RED{1.0f, 0.22f, 0.2f, 1.0f};
constexpr Color BATTERY_GREEN{0.3f, 1.0f, 0.4f, 1.0f};
constexpr Color BOLT_YELLOW{1.0f, 0.9f, 0.2f, 1.0f};

Transform& Child(const char* name, Transform& parent, Vec3 at = Vec3(0.0f)) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(at);
  return go.transform();
}

// The battery icon in the middle of the screen, lying flat, its cap toward +x.
void BuildBattery(Transform& screen) {
  constexpr float W = 0.09f, H = 0.045f, WALL = 0.006f, UP = 0.002f;
  Transform& b = Child("Battery", screen, Vec3(0, UP, 0.01f));
  const Color frame = Palette::CLOTH_WHITE;
  auto glow = [](const Color& c) { return ContentMaterials::Glowing(c); };
  AddPart(b, "Top", Shapes::Box(Vec3(W, 0.003f, WALL)), glow(frame), {Vec3(0, 0, H * 0.5f)});
  AddPart(b, "Bottom", Shapes::Box(Vec3(W, 0.003f, WALL)), glow(frame), {Vec3(0, 0, -H * 0.5f)});
  AddPart(b, "Left", Shapes::Box(Vec3(WALL, 0.003f, H)), glow(frame), {Vec3(-W * 0.5f, 0, 0)});
  AddPart(b, "Right", Shapes::Box(Vec3(WALL, 0.003f, H)), glow(frame), {Vec3(W * 0.5f, 0, 0)});
  AddPart(b, "Cap", Shapes::Box(Vec3(0.008f, 0.003f, H * 0.45f)), glow(frame),
          {Vec3(W * 0.5f + 0.006f, 0, 0)});
  // Leaves a gap of 0.003 inside the frame on each side: 0.09 - 0.012 - 0.006 = 0.072 wide, and
  // 0.027 deep by the same sum.
  const float inner = W - WALL * 2.0f - 0.006f;
  const float innerH = H - WALL * 2.0f - 0.006f;
  const float left = -inner * 0.5f;
  // The empty battery's last sliver.
  Transform& low = Child("LowFill", b, Vec3(left + inner * 0.06f, 0, 0));
  // The sliver is 12% of the inner width and its centre sits 6% in, so its left edge meets that of
  // the full charge.
  AddPart(low, "LowFillMesh", Shapes::Box(Vec3(inner * 0.12f, 0.002f, innerH)), glow(BATTERY_RED));
  // The charge, grown from the left edge by its pivot's x scale.
  Transform& pivot = Child("FillPivot", b, Vec3(left, 0, 0));
  // The mesh is shifted by half its width to put its left edge on the pivot. At an x scale of 0.5
  // it covers -0.036 to 0, the left half; centred on the pivot, it would grow both ways.
  AddPart(pivot, "FillMesh", Shapes::Box(Vec3(inner, 0.002f, innerH)), glow(BATTERY_GREEN),
          {Vec3(inner * 0.5f, 0, 0)});
  // A lightning bolt over the battery: two slanted bars.
  Transform& bolt = Child("Bolt", b, Vec3(0, 0.003f, 0));
  AddPart(bolt, "BoltUpper", Shapes::Box(Vec3(0.009f, 0.002f, 0.032f)), glow(BOLT_YELLOW),
          {Vec3(0.004f, 0, 0.012f), Vec3(0, 28.0f, 0)});
  AddPart(bolt, "BoltLower", Shapes::Box(Vec3(0.009f, 0.002f, 0.032f)), glow(BOLT_YELLOW),
          {Vec3(-0.004f, 0, -0.012f), Vec3(0, 28.0f, 0)});
  AddPart(bolt, "BoltMiddle", Shapes::Box(Vec3(0.02f, 0.002f, 0.008f)), glow(BOLT_YELLOW));
}

// The victim's phone, lying screen up, its bottom edge (and socket) toward -z.
Transform& BuildPhone(Transform& r, ChargePhoneTable& table, ChargePhoneGameManager& game) {
  Transform& phone = Child("Phone", r);
  const float w = S::PHONE_WIDTH, l = S::PHONE_LENGTH, t = S::PHONE_THICKNESS;
  // The phone's origin is on its underside, so placing it at the table's height rests it on the
  // top.
  AddPart(phone, "Body", Shapes::RoundedBox(Vec3(w, t, l), 0.012f), Palette::CLOTH_CHARCOAL,
          {Vec3(0, t * 0.5f, 0)});
  Transform& screen = Child("Screen", phone, Vec3(0, t, 0));
  AddPart(screen, "ScreenDark", Shapes::Box(Vec3(w - 0.016f, 0.002f, l - 0.04f)), Palette::SCREEN,
          {Vec3(0, 0.0005f, 0)});
  // The glow's upper face is at 0.0012 + 0.0005 = 0.0017, just over the dark panel's at 0.0015, so
  // the panel does not cover it.
  Transform& glow = Child("Glow", screen, Vec3(0, 0.0012f, 0));
  AddPart(glow, "GlowMesh", Shapes::Box(Vec3(w - 0.016f, 0.001f, l - 0.04f)),
          ContentMaterials::Glowing(Palette::Shade(Palette::SKY_DEEP, 0.55f)));
  BuildBattery(screen);
  AddPart(phone, "Speaker", Shapes::Box(Vec3(0.04f, 0.002f, 0.006f)), Palette::SHOE_BLACK,
          {Vec3(0, t + 0.001f, l * 0.5f - 0.011f)});
  AddPart(phone, "HomeBar", Shapes::Box(Vec3(0.05f, 0.002f, 0.005f)), Palette::METAL,
          {Vec3(0, t + 0.001f, -l * 0.5f + 0.011f)});

  // The socket in the bottom edge; a plug goes in along its +z.
  Transform& socket = Child("Socket", phone, Vec3(0, t * 0.5f, -l * 0.5f));
  AddPart(socket, "Port", Shapes::Box(Vec3(0.026f, 0.009f, 0.004f)), Palette::SHOE_BLACK,
          {Vec3(0, 0, -0.001f)});
  // Makes the socket a snap target, which the game manager finds by this component type when it
  // wakes.
  socket.gameObject().AddComponent<Connectable>();

  auto& anim = phone.gameObject().AddComponent<eng::Animator>(PhoneController());
  game.phoneAnim = &anim;
  table.phone = &phone;
  table.socket = &socket;
  return phone;
}

// The charger: a brick lying on its back, its prongs toward -z, the cable's outlet toward +z.
Transform& BuildCharger(Transform& r, ChargePhoneTable& table,
                        std::vector<eng::Ref<eng::MeshRenderer>>& coloured) {
  Transform& c = Child("Charger", r);
  const float s = S::CHARGER_SIZE, h = S::CHARGER_HEIGHT;
  // Parts put in this list take the cable's colour later; the white here is their colour until
  // then. The metal prongs are left out and keep theirs.
  coloured.emplace_back(&AddPart(c, "Brick", Shapes::RoundedBox(Vec3(s, h, s), 0.014f),
                                 Palette::CLOTH_WHITE, {Vec3(0, h * 0.5f, 0)}));
  for (float x : {-0.022f, 0.022f})
    AddPart(c, "Prong", Shapes::Box(Vec3(0.008f, 0.016f, 0.04f)), Palette::METAL,
            {Vec3(x, h * 0.5f, -s * 0.5f - 0.018f)});
  // Its z of 0.055 matches ChargePhoneLayout::OutletPoint, from which the cable's reach is
  // checked.
  table.outlet = &Child("Outlet", c, Vec3(0, h * 0.45f, s * 0.5f));
  table.charger = &c;
  return c;
}

// The plug's origin is near its tip, the end that meets the socket, and the rest trails along -z:
// the body from about -0.01 to -0.054, then the relief to -0.07, where the cable starts.
Draggable& BuildPlug(Transform& r, std::vector<eng::Ref<eng::MeshRenderer>>& coloured,
                     Transform*& cableEnd) {
  Transform& p = Child("Plug", r);
  AddPart(p, "Tip", Shapes::Box(Vec3(0.02f, 0.008f, 0.022f)), Palette::METAL, {Vec3(0, 0, 0.001f)});
  coloured.emplace_back(&AddPart(p, "PlugBody",
                                 Shapes::RoundedBox(Vec3(0.036f, 0.024f, 0.045f), 0.008f),
                                 Palette::CLOTH_WHITE, {Vec3(0, 0, -0.032f)}));
  // Turned 90 degrees about x so that the cylinder lies along the plug instead of standing up.
  coloured.emplace_back(&AddPart(p, "Relief", Shapes::Cylinder(0.01f, 0.016f), Palette::CLOTH_WHITE,
                                 {Vec3(0, 0, -0.062f), Vec3(90, 0, 0)}));
  cableEnd = &Child("CableEnd", p, Vec3(0, 0, -S::PLUG_LENGTH));
  // A finger-sized target around the little plug.
  auto& col = p.gameObject().AddComponent<eng::BoxCollider>();
  col.SetSize(Vec3(0.14f, 0.09f, 0.17f));
  // Shifted back to cover the whole plug: the box runs from -0.115 to 0.055 in z, while the plug
  // itself runs from -0.07 to 0.012.
  col.SetCenter(Vec3(0, 0, -0.03f));
  auto& drag = p.gameObject().AddComponent<Draggable>();
  drag.OnDragged.AddListener([] { eng::Audio::Shared().Play("pop", 0.5f); });
  drag.OnConnected.AddListener([] { eng::Audio::Shared().Play("click"); });
  return drag;
}

StretchBetween& BuildCable(Transform& r, Transform& from, Transform& to,
                           std::vector<eng::Ref<eng::MeshRenderer>>& coloured) {
  Transform& c = Child("Cable", r);
  auto& cable = c.gameObject().AddComponent<StretchBetween>();
  cable.from = &from;
  cable.to = &to;
  cable.thickness = eng::Vec2(CABLE_THICKNESS);
  // The pieces share one unit-sized mesh and get no place here; the cable component holds them,
  // with its thickness, and lays them between its two ends.
  for (int i = 0; i < CABLE_PIECES; ++i) {
    eng::MeshRenderer& piece = AddPart(c, "CablePiece" + std::to_string(i),
                                       Shapes::Cylinder(0.5f, 1.0f, 8), Palette::CLOTH_WHITE);
    cable.pieces.emplace_back(&piece.transform());
    coloured.emplace_back(&piece);
  }
  return cable;
}

void BuildRoom(Transform& r) {
  eng::GameObject& room =
      Props::Room(&r, 7.0f, 6.0f, 3.0f, Palette::WALL_MINT, Palette::FLOOR_WOOD);
  // Open toward the camera at -z.
  room.transform().SetLocalEulerAngles(Vec3(0, 180, 0));
  room.transform().SetLocalPosition(Vec3(0, 0, 1.2f));
  AddPart(r, "Rug", Shapes::RoundedBox(Vec3(2.6f, 0.02f, 2.4f), 0.01f),
          Palette::Shade(Palette::CLOTH_PURPLE, 0.8f), {Vec3(0, 0.01f, 0)});
}
}  // namespace

eng::GameObject& BuildChargePhoneTemplate() {
  // Components are added before their references are set. ChargingWire::Awake reads plug and the
  // manager's Awake reads wire, and both skip a null one, so waking them at once would leave the
  // connection unheard.
  eng::World::DeferAwake defer(eng::World::Current());
  eng::GameObject& root = eng::GameObject::Create("ChargePhoneStage");
  Transform& r = root.transform();
  auto& game = root.AddComponent<ChargePhoneGameManager>();
  auto& table = root.AddComponent<ChargePhoneTable>();
  game.table = &table;
  table.stage = &r;

  BuildRoom(r);
  Transform& phone = BuildPhone(r, table, game);
  std::vector<eng::Ref<eng::MeshRenderer>> coloured;
  BuildCharger(r, table, coloured);
  Transform* cableEnd = nullptr;
  Draggable& plug = BuildPlug(r, coloured, cableEnd);
  table.plug = &plug;
  // Needs the charger and the plug to be built already, since both ends are dereferenced here.
  table.cable = &BuildCable(r, *table.outlet, *cableEnd, coloured);

  auto& wire = table.charger->gameObject().AddComponent<ChargingWire>();
  wire.plug = &plug;
  wire.phone = &phone.gameObject();
  // The list is copied, so this has to come after the cable has added its pieces: the brick, two
  // plug parts and 16 pieces make 19.
  wire.coloredParts = coloured;
  game.wire = &wire;

  eng::GameObject& camObject = eng::GameObject::Create("ChargePhoneCamera", &r);
  auto& cam = camObject.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  cam.fieldOfView = 50.0f;
  cam.nearClipPlane = 0.05f;
  cam.farClipPlane = 30.0f;
  cam.backgroundColor = Palette::WALL_MINT;
  game.camera = &camObject.AddComponent<SimpleCamera>();
  // The same transform that SimpleCamera moves, which is why SetLevel reads the start pose from it
  // after Arrange.
  table.cameraPose = &camObject.transform();

  auto& tether = root.AddComponent<TetherDragConstraint>();
  // Only the anchor is fixed here; the reach depends on the cable's length and is set by Arrange.
  tether.anchor = table.outlet;
  table.tether = &tether;
  auto& dragger = root.AddComponent<StandardDragger>();
  dragger.cam = &cam;
  dragger.planeNormal = Vec3(0, -1, 0);  // away from the camera above
  // Leaves height out of the snap distance. The plug is carried 0.06 above the table and the
  // socket sits at 0.013, so counting the 0.047 between them would shrink the radius of 0.12 to
  // about 0.11.
  dragger.compareCoordinate = Vec3(1, 0, 1);
  dragger.minDistanceToConnect = S::SNAP_RADIUS;
  dragger.isRotateToTarget = true;
  dragger.dragConstraint = &tether;
  table.dragger = &dragger;

  // Comes last because Arrange silently skips references that are not set yet. A copied stage is
  // arranged again with its own layout.
  table.Arrange(ChargePhoneLayout{});
  return root;
}

}  // namespace mischief::chargephone
