/*
 * Builds the printer stage's object tree out of simple shapes and gives the manager references to
 * the pieces it drives. BuildPrinterTemplate puts the manager on the root first, then adds
 * scenery, printer, trays, spots, tube rack, cartridges, victim, hand and camera, filling the
 * manager's fields as it goes. Trays, tubes and spots are children of the stage or the rack, not
 * of the printer, so they line up with it only through the shared constants and TrayPosition. The
 * layout supplies the colours, the tray and spot counts and one placed flag per cartridge and tube
 * pair; the counts are used here as given.
 */
#include "game/minigames/printer/PrinterTemplate.h"

#include <cmath>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/minigames/printer/PrankPhoto.h"
#include "game/minigames/printer/PrinterGameManager.h"
#include "game/minigames/printer/PrinterModel.h"
#include "game/toolkit/CameraRig.h"
#include "game/toolkit/Liquid.h"

namespace mischief::printer {

namespace {
using eng::Color;
using eng::Transform;
using eng::Vec3;

// Printer, trays, spots and desk things are all raised by this, but PrinterGameManager::HAND_TAP
// is a fixed point that already includes it: the power button sits at 0.62 + 0.36 = 0.98 and the
// tap is at 0.99. Change one and the other must follow.
constexpr float DESK_HEIGHT = 0.62f;
constexpr float PRINTER_Z = 0.0f;
// Must match the 0.48 step of the dividers in BuildPrinterModel, or the cartridges stand across
// them.
constexpr float TRAY_SPACING = 0.48f;
constexpr float SPOT_Z = -1.0f;
constexpr float SPOT_ROW = 0.62f;
constexpr float TUBE_END_Y = 2.42f;  // landed; the lids are over a unit below
// The rack's heights are measured from its own origin, so they equal stage heights only while the
// rack is at RACK_LANDED_Y, which is 0.
constexpr float RESERVOIR_Y = 2.84f;
constexpr float RACK_BAR_Y = 3.14f;
// The view once the opening has closed in; the camera starts CAMERA_ZOOM further back.
constexpr Vec3 PLAY_CAMERA{0.0f, 4.5f, -5.9f};
constexpr Vec3 PLAY_LOOK_AT{0.0f, 2.0f, -0.2f};
constexpr Vec3 HAND_START{2.6f, 2.3f, -1.4f};

// Used for both the standing victim and the prank photo, so the print shows the same person. Built
// on the first call and shared after that.
const CharacterLook& VictimLook() {
  static const CharacterLook look = [] {
    CharacterLook l;
    l.build = BodyBuild::Round;
    l.hairStyle = HairStyle::Short;
    l.hair = Palette::HAIR_BROWN;
    l.skin = Palette::SKIN_LIGHT;
    l.shirt = Palette::CLOTH_WHITE;
    l.pants = Palette::CLOTH_CHARCOAL;
    l.shoes = Palette::SHOE_BLACK;
    l.longSleeves = true;
    return l;
  }();
  return look;
}

// The office corner: floor, walls with a window and a notice board, a plant and a few things
// on the desk.
void BuildOffice(Transform& r) {
  eng::GameObject& room = Props::Room(&r, 9.0f, 7.0f, 4.2f, Palette::WALL_BLUE,
                                      Palette::Shade(Palette::FLOOR_WOOD, 0.75f));
  room.transform().SetLocalEulerAngles(Vec3(0, 180, 0));
  // A depth of 7 centred here runs from z -2.9 to 4.1. The near floor ends at -2.9 and the wall
  // decor hangs at 4.05, so the three have to move together.
  room.transform().SetLocalPosition(Vec3(0, 0, 0.6f));
  // More floor toward the camera: a taller phone sees further down.
  AddPart(r, "NearFloor", Shapes::Box(Vec3(9.0f, 0.1f, 4.0f)),
          Palette::Shade(Palette::FLOOR_WOOD, 0.75f), {Vec3(0, -0.05f, -4.9f)});
  Transform& wall = eng::GameObject::Create("WallDecor", &r).transform();
  wall.SetLocalPosition(Vec3(0, 0, 4.05f));
  // A window with sky behind it.
  AddPart(wall, "WindowFrame", Shapes::RoundedBox(Vec3(2.2f, 1.5f, 0.08f), 0.04f),
          Palette::CLOTH_WHITE, {Vec3(-1.7f, 2.5f, 0)});
  // Each layer's front lies nearer the camera than the last, so no two faces share a plane and
  // flicker: frame at -0.04, sky at -0.055, bar at -0.075.
  AddPart(wall, "WindowSky", Shapes::Box(Vec3(2.0f, 1.3f, 0.02f)), Palette::SKY_DEEP,
          {Vec3(-1.7f, 2.5f, -0.045f)});
  AddPart(wall, "WindowBar", Shapes::Box(Vec3(0.05f, 1.3f, 0.03f)), Palette::CLOTH_WHITE,
          {Vec3(-1.7f, 2.5f, -0.06f)});
  // A notice board with notes.
  AddPart(wall, "Board", Shapes::RoundedBox(Vec3(1.5f, 1.0f, 0.06f), 0.03f), Palette::WOOD_LIGHT,
          {Vec3(1.9f, 2.4f, 0)});
  const Color notes[] = {Palette::CLOTH_YELLOW, Palette::CLOTH_PINK, Palette::CLOTH_TEAL,
                         Palette::CLOTH_WHITE};
  // Odd notes hang higher and tilt one way, even ones lower and tilt the other. The centres run
  // from x 1.45 to 2.47, which keeps all four on the board.
  for (int i = 0; i < 4; ++i)
    AddPart(wall, "Note", Shapes::Box(Vec3(0.32f, 0.3f, 0.01f)), notes[i],
            {Vec3(1.45f + 0.34f * i, 2.45f + (i % 2 ? 0.12f : -0.12f), -0.04f),
             Vec3(0, 0, i % 2 ? 6.0f : -5.0f)});
  AddPart(r, "Skirting", Shapes::Box(Vec3(9.0f, 0.14f, 0.04f)), Palette::CLOTH_WHITE,
          {Vec3(0, 0.07f, 4.02f)});

  // The desk and what is on it.
  Props::Table(&r, 3.6f, 2.9f, DESK_HEIGHT, Palette::WOOD)
      .transform()
      .SetLocalPosition(Vec3(0, 0, -0.35f));
  Transform& top = eng::GameObject::Create("DeskThings", &r).transform();
  top.SetLocalPosition(Vec3(0, DESK_HEIGHT, 0));
  eng::GameObject& cup = Props::Cup(&top, Palette::CLOTH_RED);
  cup.transform().SetLocalPosition(Vec3(-1.45f, 0, 0.7f));
  // Each sheet block is 0.03 thick and its centre rises by 0.03, so they rest on one another; the
  // yaw goes -7, 0, 7 degrees.
  for (int i = 0; i < 3; ++i)
    AddPart(top, "PaperStack", Shapes::Box(Vec3(0.5f, 0.03f, 0.62f)), Palette::CERAMIC,
            {Vec3(1.45f, 0.015f + 0.03f * i, 0.62f), Vec3(0, float(i * 7 - 7), 0)});
  // A potted plant on the floor by the desk.
  Transform& plant = eng::GameObject::Create("Plant", &r).transform();
  plant.SetLocalPosition(Vec3(2.5f, 0, 1.6f));
  AddPart(plant, "Pot", Shapes::Cylinder(0.28f, 0.5f), Palette::CLOTH_ORANGE, {Vec3(0, 0.25f, 0)});
  // The integer division i / 2 gives the height steps: 0.75 twice, 0.95 twice, then 1.15 for the
  // single top leaf.
  for (int i = 0; i < 5; ++i)
    AddPart(plant, "Leaf", Shapes::Sphere(0.28f), i % 2 ? Palette::LEAF : Palette::LEAF_DARK,
            {Vec3(0.18f * float(i % 3 - 1), 0.75f + 0.2f * float(i / 2), 0.1f * float(i % 2)),
             Vec3(0), Vec3(1.0f, 1.4f, 1.0f)});
}

// The parts rise from the cartridge's origin, so moving that origin to a tray or spot position
// stands it there. The placed flag is only recorded; the cartridge gets no position here and stays
// at the parent's origin.
InkCartridge& BuildCartridge(Transform& r, int i, bool placed,
                             const std::shared_ptr<eng::Texture>& frameTex) {
  eng::GameObject& go = eng::GameObject::Create("InkCartridge" + std::to_string(i), &r);
  Transform& t = go.transform();
  auto& c = go.AddComponent<InkCartridge>();
  c.isPlaced = placed;
  AddPart(t, "Base", Shapes::RoundedBox(Vec3(0.36f, 0.07f, 0.34f), 0.015f), Palette::CLOTH_CHARCOAL,
          {Vec3(0, 0.035f, 0)});
  AddPart(t, "Shell", Shapes::RoundedBox(Vec3(0.34f, 0.36f, 0.32f), 0.03f),
          ContentMaterials::Transparent(Color(0.92f, 0.96f, 1.0f, 0.4f)), {Vec3(0, 0.25f, 0)});
  AddPart(t, "Label", Shapes::Box(Vec3(0.22f, 0.08f, 0.005f)), Palette::CLOTH_WHITE,
          {Vec3(0, 0.13f, -0.163f)});
  // Each cartridge asks for a liquid material of its own, so its colour and fill can change
  // without touching the others. The ink is smaller than the shell on every side, which keeps
  // their faces apart.
  eng::MeshRenderer& ink = AddPart(t, "Ink", Shapes::Box(Vec3(0.28f, 0.32f, 0.26f)),
                                   Liquid::NewMaterial(Color(1.0f)), {Vec3(0, 0.25f, 0)});
  c.liquid = &ink.gameObject().AddComponent<Liquid>();
  eng::MeshRenderer& lid = AddPart(t, "Lid", Shapes::RoundedBox(Vec3(0.37f, 0.08f, 0.35f), 0.025f),
                                   Palette::CLOTH_WHITE, {Vec3(0, 0.46f, 0)});
  c.lid = &lid.gameObject();
  // A child of the lid, so it follows whatever the lid does. Its centre is on the lid's top face,
  // leaving 0.01 standing out.
  AddPart(lid.transform(), "Inlet", Shapes::Cylinder(0.05f, 0.02f), Palette::CLOTH_CHARCOAL,
          {Vec3(0, 0.04f, 0)});
  // The flash frame lies just over the lid, the part of a placed cartridge the printer's walls
  // leave in view.
  eng::GameObject& frame = eng::GameObject::Create("Frame", &t);
  // The inlet tops out at 0.46 + 0.04 + 0.01 = 0.51, so the frame clears it by 0.005.
  frame.transform().SetLocalPosition(Vec3(0, 0.515f, 0));
  frame.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
  // With the sprite's size of 2 this gives a 0.4 square, slightly larger than the 0.37 by 0.35
  // lid, so the outline shows around it.
  frame.transform().SetLocalScale(Vec3(0.2f, 0.2f, 1.0f));
  auto& sprite = frame.AddComponent<eng::SpriteRenderer>();
  sprite.texture = frameTex;
  sprite.size = eng::Vec2(2.0f, 2.0f);
  sprite.color = Palette::Shade(Palette::CLOTH_YELLOW, 1.2f);
  sprite.sortingOrder = 5;
  c.frame = &frame.AddComponent<FrameHandler>();
  // A finger-sized target: a little larger than the cartridge.
  auto& col = go.AddComponent<eng::BoxCollider>();
  // The width has to stay below TRAY_SPACING: at 0.46 against 0.48, neighbours in the trays do not
  // overlap and a touch hits one cartridge.
  col.SetSize(Vec3(0.46f, 0.6f, 0.44f));
  col.SetCenter(Vec3(0, 0.26f, 0));
  return c;
}

InkTube& BuildTube(Transform& rack, int i, float x) {
  eng::GameObject& go = eng::GameObject::Create("InkTube" + std::to_string(i), &rack);
  Transform& t = go.transform();
  // Only the tube's root carries the sideways offset; all parts below use x 0 and heights in the
  // rack's space.
  t.SetLocalPosition(Vec3(x, 0, 0));
  auto& tube = go.AddComponent<InkTube>();
  // The reservoir: a glass bottle of ink hanging from the bar.
  AddPart(t, "Hanger", Shapes::Cylinder(0.02f, RACK_BAR_Y - RESERVOIR_Y), Palette::METAL,
          {Vec3(0, (RACK_BAR_Y + RESERVOIR_Y) * 0.5f, 0)});
  AddPart(t, "Cap", Shapes::Cylinder(0.15f, 0.06f), Palette::CLOTH_CHARCOAL,
          {Vec3(0, RESERVOIR_Y + 0.2f, 0)});
  // The ink's radius of 0.12 fits inside the glass's 0.14. As with the cartridges, the material is
  // this tube's own.
  eng::MeshRenderer& ink = AddPart(t, "ReservoirInk", Shapes::Cylinder(0.12f, 0.34f),
                                   Liquid::NewMaterial(Color(1.0f)), {Vec3(0, RESERVOIR_Y, 0)});
  ink.material().SetFloat(Liquid::FILL_AMOUNT, InkTube::RESERVOIR_FULL);
  tube.liquidRenderer = &ink;
  AddPart(t, "Glass", Shapes::Cylinder(0.14f, 0.38f),
          ContentMaterials::Transparent(Color(0.9f, 0.95f, 1.0f, 0.3f)), {Vec3(0, RESERVOIR_Y, 0)});
  AddPart(t, "Neck", Shapes::Cone(0.08f, 0.1f), Palette::CLOTH_CHARCOAL,
          {Vec3(0, RESERVOIR_Y - 0.24f, 0), Vec3(180, 0, 0)});
  // An empty marker near the neck's lower end that gives the hose a fixed start while the other
  // end is dragged.
  eng::GameObject& outlet = eng::GameObject::Create("Outlet", &t);
  outlet.transform().SetLocalPosition(Vec3(0, RESERVOIR_Y - 0.28f, 0));

  // The draggable end: a nozzle pointing down, with a collar in the tube's colour.
  eng::GameObject& end = eng::GameObject::Create("TubeEnd" + std::to_string(i), &t);
  // The nozzle's tip is close to this object's origin, so the end's position is practically the
  // point that meets a lid.
  end.transform().SetLocalPosition(Vec3(0, TUBE_END_Y, 0));
  auto& drag = end.AddComponent<DragableInkTube>();
  tube.dragger = &drag;
  tube.endRenderer = &AddPart(end.transform(), "Collar", Shapes::Cylinder(0.085f, 0.16f),
                              Palette::CLOTH_WHITE, {Vec3(0, 0.12f, 0)});
  AddPart(end.transform(), "Grip", Shapes::Cylinder(0.06f, 0.1f), Palette::CLOTH_CHARCOAL,
          {Vec3(0, 0.24f, 0)});
  AddPart(end.transform(), "Tip", Shapes::Cone(0.06f, 0.12f), Palette::METAL,
          {Vec3(0, 0.01f, 0), Vec3(180, 0, 0)});
  auto& col = end.AddComponent<eng::BoxCollider>();
  // Much wider than the visible collar, to be easy to pick up, yet narrower than the 0.48 between
  // tubes so neighbours stay separate at rest.
  col.SetSize(Vec3(0.36f, 0.5f, 0.36f));
  col.SetCenter(Vec3(0, 0.12f, 0));

  // The hose between them.
  eng::GameObject& hoseObject = eng::GameObject::Create("Hose", &t);
  auto& hose = hoseObject.AddComponent<Hose>();
  hose.from = &outlet.transform();
  hose.to = &end.transform();
  hose.radius = 0.032f;
  for (int k = 0; k < 10; ++k) {
    // A cylinder of diameter 1 and length 1, so a segment's scale is directly its thickness and
    // length. The segments get no placement here.
    eng::MeshRenderer& seg = AddPart(hoseObject.transform(), "HoseSegment",
                                     Shapes::Cylinder(0.5f, 1.0f, 10), Palette::CLOTH_WHITE);
    seg.castShadows = false;
    hose.segments.emplace_back(&seg.transform());
  }
  tube.hose = &hose;
  return tube;
}

// A cartoon hand pointing with its index finger along +z; the fingertip is at the origin.
Transform& BuildHand(Transform& r) {
  eng::GameObject& go = eng::GameObject::Create("TutorialHand", &r);
  Transform& t = go.transform();
  const Color skin = Palette::SKIN_LIGHT;
  AddPart(t, "Index", Shapes::Capsule(0.045f, 0.3f), skin, {Vec3(0, 0, -0.12f), Vec3(90, 0, 0)});
  AddPart(t, "Palm", Shapes::RoundedBox(Vec3(0.26f, 0.12f, 0.24f), 0.05f), skin,
          {Vec3(-0.06f, -0.02f, -0.36f)});
  for (int k = 0; k < 3; ++k)
    AddPart(t, "Knuckle", Shapes::Sphere(0.05f), skin, {Vec3(-0.07f - 0.065f * k, -0.03f, -0.22f)});
  AddPart(t, "Thumb", Shapes::Capsule(0.045f, 0.18f), skin,
          {Vec3(0.07f, -0.04f, -0.3f), Vec3(90, -35, 0)});
  AddPart(t, "Cuff", Shapes::Cylinder(0.13f, 0.14f), Palette::CLOTH_BLUE,
          {Vec3(-0.06f, -0.02f, -0.54f), Vec3(90, 0, 0)});
  AddPart(t, "Sleeve", Shapes::Cylinder(0.12f, 0.7f), Palette::CLOTH_BLUE,
          {Vec3(-0.06f, -0.02f, -0.95f), Vec3(90, 0, 0)});
  t.SetLocalPosition(HAND_START);
  // The position has to be set first, because the direction is worked out from where the hand
  // stands. This turns +z, the way the finger points, toward the button.
  t.LookAt(PrinterGameManager::HAND_TAP);
  return t;
}
}  // namespace

// Cyan, magenta, yellow and a near-black. PrinterGameManager::listColor needs at least one colour
// per pair, so this list is enough for up to four pairs.
std::vector<eng::Color> InkColours() {
  return {Color(0.0f, 0.68f, 0.94f, 1.0f), Color(0.93f, 0.1f, 0.55f, 1.0f),
          Color(1.0f, 0.86f, 0.05f, 1.0f), Color(0.16f, 0.16f, 0.19f, 1.0f)};
}

// Centres the row on x 0: with a count of 4 the trays are at -0.72, -0.24, 0.24 and 0.72, midway
// between the printer's dividers. Those dividers are fixed and do not follow the count.
eng::Vec3 TrayPosition(int i, int count) {
  return Vec3((float(i) - float(count - 1) * 0.5f) * TRAY_SPACING,
              DESK_HEIGHT + PrinterSize::CAVITY_FLOOR, PRINTER_Z);
}

eng::Vec3 SpotPosition(int i) {
  // Either side of the output tray, then in front of it; each row sits between the pieces of
  // the row behind, so no cartridge hides another from the camera.
  const float side = i % 2 == 0 ? -1.0f : 1.0f;
  // Two spots per row, left then right. Spots 0 and 1 are at x -0.82 and 0.82, z -1.0; spots 2 and
  // 3 at x -0.28 and 0.28, z -1.62. Even rows after the first move outward by 0.5, so spot 4 is at
  // x -1.32, z -2.24.
  const int row = i / 2;
  const float x = row % 2 == 0 ? 0.82f + 0.5f * float(row / 2) : 0.28f;
  return Vec3(side * x, DESK_HEIGHT, SPOT_Z - SPOT_ROW * float(row));
}

eng::GameObject& BuildPrinterTemplate() {
  return BuildPrinterTemplate(PrinterLayout{});
}

// The lengths must agree: colours at least as many as pairs, and enough trays and spots for the
// cartridges. When a stage is created from the template, the manager reports a refusal through
// templateError.
eng::GameObject& BuildPrinterTemplate(const PrinterLayout& layout) {
  eng::GameObject& root = eng::GameObject::Create("PrinterStage");
  Transform& r = root.transform();
  auto& game = root.AddComponent<PrinterGameManager>();
  game.listColor = layout.colours;

  BuildOffice(r);
  eng::GameObject& printer = BuildPrinterModel(r, PrankPhoto(VictimLook()));
  printer.transform().SetLocalPosition(Vec3(0, DESK_HEIGHT, PRINTER_Z));
  // BuildPrinterModel puts this animator on the printer's root and leaves it disabled, and it is
  // not enabled here.
  game.PrinterAnim = printer.GetComponent<eng::Animator>();

  for (int i = 0; i < layout.trays; ++i) {
    eng::GameObject& tray = eng::GameObject::Create("InkTray" + std::to_string(i), &r);
    tray.transform().SetLocalPosition(TrayPosition(i, layout.trays));
    game.listTrays.emplace_back(&tray.AddComponent<InkTray>());
  }
  for (int i = 0; i < layout.spots; ++i) {
    eng::GameObject& spot = eng::GameObject::Create("InkSpot" + std::to_string(i), &r);
    spot.transform().SetLocalPosition(SpotPosition(i));
    game.listInkSpot.emplace_back(&spot.transform());
  }

  // The rack: a bar across the printer with a tube hanging over each tray.
  eng::GameObject& rack = eng::GameObject::Create("InkTubeContainer", &r);
  game.inkTubeContainer = &rack.transform();
  // One entry of placed makes one cartridge and one tube, so its length sets the number of pairs;
  // each value tells whether that cartridge starts in a tray.
  const int pairs = static_cast<int>(layout.placed.size());
  // Four pairs give 0.48 * 4 + 0.3 = 2.22, which leaves 0.39 of bar beyond the outermost tubes.
  const float barWidth = TRAY_SPACING * float(pairs) + 0.3f;
  AddPart(rack.transform(), "Bar", Shapes::Cylinder(0.05f, barWidth), Palette::METAL,
          {Vec3(0, RACK_BAR_Y, 0), Vec3(0, 0, 90)});
  for (float s : {-1.0f, 1.0f})
    AddPart(rack.transform(), "BarEnd", Shapes::Sphere(0.08f), Palette::CLOTH_CHARCOAL,
            {Vec3(s * barWidth * 0.5f, RACK_BAR_Y, 0)});
  // Two hangers up to a ring: the rig stays short of the screen's top and its texts.
  constexpr float HOOK_RISE = 0.25f;
  const float half = barWidth * 0.5f;
  // Each hanger is the long side of a right triangle from a bar end up to the middle. For a bar of
  // 2.22, half is 1.11, the length is about 1.14 and the tilt from upright about 77 degrees. The
  // sign s leans both tops inward.
  const float hangerLength = std::sqrt(half * half + HOOK_RISE * HOOK_RISE);
  const float tilt = glm::degrees(std::atan2(half, HOOK_RISE));
  for (float s : {-1.0f, 1.0f})
    AddPart(rack.transform(), "Hanger", Shapes::Cylinder(0.015f, hangerLength),
            Palette::CLOTH_CHARCOAL,
            {Vec3(s * half * 0.5f, RACK_BAR_Y + HOOK_RISE * 0.5f, 0), Vec3(0, 0, s * tilt)});
  AddPart(rack.transform(), "HangerRing", Shapes::Torus(0.07f, 0.018f), Palette::METAL,
          {Vec3(0, RACK_BAR_Y + HOOK_RISE + 0.06f, 0), Vec3(90, 0, 0)});

  // Made once and shared by all the cartridges' frames.
  auto frameTex = FrameOutline();
  for (int i = 0; i < pairs; ++i) {
    InkCartridge& c = BuildCartridge(r, i, layout.placed[size_t(i)], frameTex);
    // Spaced by the number of pairs, not of trays, so the tubes hang over the trays only when the
    // two counts are equal.
    InkTube& tube = BuildTube(rack.transform(), i, TrayPosition(i, pairs).x);
    game.listInkTubePair.push_back({&c, &tube});
  }

  // The victim waits behind the desk for a print.
  Character victim = CharacterBuilder(VictimLook())
                         .Controller(CharacterAnimations::Controller())
                         .Build("Victim", &r);
  victim.root->transform().SetLocalPosition(Vec3(-1.5f, 0, 1.45f));
  // Yaw 180 would point +z straight back toward the camera's side; 160 turns it 20 degrees toward
  // the printer.
  victim.root->transform().SetLocalEulerAngles(Vec3(0, 160, 0));
  game.victim = victim.animator.Get();

  game._hand = &BuildHand(r);

  // The opening stands CAMERA_ZOOM back from the play view and closes in.
  const CameraView play = CameraView::LookingAt(PLAY_CAMERA, PLAY_LOOK_AT);
  CameraView opening = play;
  // Steps back along the view direction and keeps the angles, so closing in is a straight move
  // without a turn: from about (0, 5.3, -7.7) to (0, 4.5, -5.9).
  opening.position -= eng::Euler(play.euler) * eng::VEC3_FORWARD * PrinterGameManager::CAMERA_ZOOM;
  CameraRig& rig = CameraRig::Build(
      r, "PrinterCamera", {.farClip = 60.0f, .background = Palette::WALL_BLUE},
      {{PrinterGameManager::OPENING_VIEW, opening},
       {PrinterGameManager::PLAY_VIEW, play},
       {PrinterGameManager::WIN_VIEW,
        {PrinterGameManager::WIN_CAMERA_POSITION, PrinterGameManager::WIN_CAMERA_EULER}}});
  eng::Camera& cam = *rig.camera;
  game.mainCam = &cam;
  game.cameraRig = &rig;

  // Both draggers sit on the root and use the same camera as the manager, so touches are read
  // through the view the player sees.
  auto& inkDragger = root.AddComponent<InkCartridgeDragger>();
  inkDragger.cam = &cam;
  game.inkDragger = &inkDragger;
  auto& tubeDragger = root.AddComponent<PrinterTubeDragger>();
  tubeDragger.cam = &cam;
  game.tubeDragger = &tubeDragger;
  return root;
}

}  // namespace mischief::printer
