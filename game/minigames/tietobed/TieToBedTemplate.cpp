/*
 * Assembles the whole stage in code: room, bed, victims, strap points, camera, dragger, hint
 * canvas and two sequences. Belt and buckle are templates that the belt manager copies at run time
 * and tints, which is why their coloured parts start white. The opening plays by itself, moves the
 * victim and camera and hands over to the player; the prank waits for the game manager. Their
 * signals go to the root for game steps and to the cast object for victim animation.
 */
#include "game/minigames/tietobed/TieToBedTemplate.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Timeline.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/core/UiKit.h"
#include "game/minigames/tietobed/BeltManager.h"
#include "game/minigames/tietobed/TieToBedAnimations.h"
#include "game/minigames/tietobed/TieToBedCast.h"
#include "game/minigames/tietobed/TieToBedGameManager.h"
#include "game/services/HapticActiveManager.h"
#include "game/toolkit/StretchBetween.h"

namespace mischief::tietobed {

namespace {
using eng::Color;
using eng::Quat;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;
namespace B = BedSize;

// The bed runs along z, its head toward +z; the camera looks down on it from the foot (-z).
constexpr float BED_WIDTH = 1.1f;
constexpr float BED_LENGTH = 2.1f;
constexpr float BED_Z = 0.1f;
// The mattress spans z -0.93 to 1.13, so the feet rest just inside its foot end and the body
// extends toward the pillow.
constexpr float FEET_Z = -0.8f;   // where a lying victim's feet are
constexpr float STAND_Z = -1.3f;  // where the victim stands before bed, facing the camera
constexpr float STRAP_WIDTH = 0.12f;
constexpr float STRAP_THICKNESS = 0.014f;
constexpr float SNAP_RADIUS = 0.3f;  // less than the buckles' spacing: a neighbour never takes it

// The resting view for play: the opening ends on it and the prank starts from it, so a change here
// moves both.
constexpr Vec3 CAM_POS{0.0f, 3.95f, -2.2f};
constexpr Vec3 CAM_LOOK{0.0f, 0.55f, 0.0f};
constexpr Vec3 CAM_INTRO_POS{0.7f, 1.7f, -4.4f};
constexpr Vec3 CAM_INTRO_LOOK{0.0f, 0.9f, STAND_Z};
constexpr Vec3 CAM_PRANK_POS{0.3f, 3.3f, -1.85f};
constexpr Vec3 CAM_PRANK_LOOK{0.0f, 0.6f, 0.25f};

// Times are seconds from the start of the opening. The yawn lasts 1.2 s, so it would end at 1.3 s;
// the jump comes at 1.25 s. The camera starts to move at 1.5 s and rests at 2.8 s.
constexpr float INTRO_YAWN_AT = 0.1f;
constexpr float INTRO_JUMP_AT = 1.25f;
constexpr float INTRO_JUMP_SECONDS = 0.6f;
constexpr float INTRO_CAMERA_AT = 1.5f;
constexpr float INTRO_CAMERA_SECONDS = 1.3f;
// Must stay later than the camera's arrival at 2.8 s: the finger hints are projected to the screen
// once, at this signal, and a camera still moving would leave them off the straps.
constexpr float INTRO_TIE_AT = 3.0f;
constexpr float PRANK_CAMERA_SECONDS = 0.9f;
constexpr float PRANK_WAKE_AT = 0.15f;
constexpr float PRANK_WIN_AT = 2.2f;

// Offsets from the bed's centre, giving z 0.52, 0.04 and -0.4 in the stage. The closest pair lies
// 0.44 apart, which has to stay above SNAP_RADIUS.
constexpr float ANCHOR_Z[] = {0.42f, -0.06f, -0.5f};
const Color STRAP_COLOURS[] = {Palette::CLOTH_RED, Palette::CLOTH_BLUE, Palette::CLOTH_YELLOW,
                               Palette::CLOTH_GREEN};

Quat LookFrom(const Vec3& from, const Vec3& at) {
  return eng::LookRotation(at - from);
}

Transform& Child(const char* name, Transform& parent, Vec3 at = Vec3(0.0f)) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(at);
  return go.transform();
}

// Picks the look by victim index. The shoes repeat the skin colour, so the feet look bare. An
// index past 1 falls to the last look, so a larger VICTIM_COUNT needs new cases to avoid repeating
// it.
CharacterLook VictimLook(int i) {
  CharacterLook l;
  switch (i) {
    case 0:  // a round man in striped-blue pyjamas
      l.build = BodyBuild::Round;
      l.hairStyle = HairStyle::Short;
      l.hair = Palette::HAIR_BROWN;
      l.skin = Palette::SKIN_LIGHT;
      l.shirt = Palette::CLOTH_BLUE;
      l.pants = Palette::CLOTH_BLUE;
      l.longSleeves = true;
      l.shoes = Palette::SKIN_LIGHT;
      break;
    case 1:  // a woman in pink
      l.build = BodyBuild::Slim;
      l.hairStyle = HairStyle::Ponytail;
      l.hair = Palette::HAIR_AUBURN;
      l.skin = Palette::SKIN_TAN;
      l.shirt = Palette::CLOTH_PINK;
      l.pants = Palette::CLOTH_PURPLE;
      l.longSleeves = true;
      l.shoes = Palette::SKIN_TAN;
      break;
    default:  // grandpa in green
      l.build = BodyBuild::Average;
      l.hairStyle = HairStyle::Bald;
      l.hair = Palette::HAIR_GREY;
      l.skin = Palette::SKIN_BROWN;
      l.shirt = Palette::CLOTH_GREEN;
      l.pants = Palette::CLOTH_KHAKI;
      l.longSleeves = true;
      l.shoes = Palette::SKIN_BROWN;
      break;
  }
  return l;
}

void BuildRoom(Transform& r) {
  eng::GameObject& room =
      Props::Room(&r, 7.0f, 6.0f, 3.0f, Palette::WALL_BLUE, Palette::FLOOR_WOOD);
  room.transform().SetLocalEulerAngles(Vec3(0, 180, 0));
  room.transform().SetLocalPosition(Vec3(0, 0, 0.5f));
  AddPart(r, "Rug", Shapes::RoundedBox(Vec3(2.6f, 0.02f, 1.2f), 0.01f),
          Palette::Shade(Palette::CLOTH_ORANGE, 0.9f), {Vec3(0, 0.01f, -1.35f)});
  Props::Lamp(&r).transform().SetLocalPosition(Vec3(1.45f, 0, 1.0f));
  eng::GameObject& stand = Props::Table(&r, 0.5f, 0.45f, 0.55f, Palette::WOOD_DARK);
  stand.transform().SetLocalPosition(Vec3(-1.2f, 0, 0.95f));
  Props::Cup(&stand.transform(), Palette::CLOTH_WHITE)
      .transform()
      .SetLocalPosition(Vec3(0.08f, 0.55f, 0.0f));
}

// The bed: a wooden frame with high side boards (the straps' anchors on the left one, the
// buckles on the right), a mattress, a pillow and a folded blanket at the foot.
void BuildBed(Transform& r) {
  Transform& bed = Child("Bed", r, Vec3(0, 0, BED_Z));
  AddPart(bed, "Base", Shapes::RoundedBox(Vec3(BED_WIDTH + 0.1f, 0.3f, BED_LENGTH + 0.04f), 0.03f),
          Palette::WOOD, {Vec3(0, 0.25f, 0)});
  // Each leg stands from the floor to 0.12 and the base starts at 0.10, so they overlap by 0.02
  // and show no gap.
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      AddPart(bed, "Leg", Shapes::Box(Vec3(0.09f, 0.12f, 0.09f)), Palette::WOOD_DARK,
              {Vec3(sx * (BED_WIDTH * 0.5f - 0.02f), 0.06f, sz * (BED_LENGTH * 0.5f - 0.03f))});
  // Half its 0.2 height is taken off the centre, which puts the upper face exactly at
  // MATTRESS_TOP, the height the jump lands on.
  AddPart(bed, "Mattress", Shapes::RoundedBox(Vec3(BED_WIDTH, 0.2f, BED_LENGTH - 0.04f), 0.06f),
          Palette::CLOTH_WHITE, {Vec3(0, B::MATTRESS_TOP - 0.1f, 0)});
  AddPart(bed, "Pillow", Shapes::RoundedBox(Vec3(0.62f, 0.07f, 0.32f), 0.035f),
          Palette::Shade(Palette::CLOTH_YELLOW, 1.5f),
          {Vec3(0, B::MATTRESS_TOP + 0.03f, BED_LENGTH * 0.5f - 0.24f)});
  AddPart(bed, "Blanket", Shapes::RoundedBox(Vec3(BED_WIDTH + 0.02f, 0.06f, 0.3f), 0.03f),
          Palette::CLOTH_PURPLE, {Vec3(0, B::MATTRESS_TOP + 0.02f, -BED_LENGTH * 0.5f + 0.17f)});
  AddPart(bed, "Headboard", Shapes::RoundedBox(Vec3(BED_WIDTH + 0.14f, 1.05f, 0.08f), 0.04f),
          Palette::WOOD, {Vec3(0, 0.62f, BED_LENGTH * 0.5f + 0.04f)});
  // The boards run from 0.285 up to RAIL_TOP - 0.015, so points placed at RAIL_TOP sit 0.015 above
  // the wood.
  const float boardHeight = B::RAIL_TOP - 0.3f;
  for (float sx : {-1.0f, 1.0f})
    AddPart(bed, "SideBoard",
            Shapes::RoundedBox(Vec3(0.07f, boardHeight, BED_LENGTH - 0.3f), 0.03f),
            Palette::WOOD_LIGHT, {Vec3(sx * B::RAIL_X, 0.3f + boardHeight * 0.5f - 0.015f, -0.1f)});
}

// One strap: the fixed end (a ring on the left board with the strap's tail), the loose end (a
// tongue a finger can grab) and the body between them.
eng::GameObject& BuildBelt() {
  // The guard lives until the function returns, so it covers the stretch where components exist
  // but their references are still being filled in.
  eng::World::DeferAwake defer(eng::World::Current());
  eng::GameObject& root = eng::GameObject::Create("Belt");
  Transform& t = root.transform();
  auto& belt = root.AddComponent<BeltView>();
  Transform& start = Child("Start", t);
  AddPart(start, "Ring", Shapes::Torus(0.05f, 0.014f), Palette::METAL);
  // Parts listed in lockMeshs take the strap's colour later; the ring and the tongue's tip are
  // left out and stay metal.
  belt.lockMeshs.emplace_back(&AddPart(start, "Tail",
                                       Shapes::Box(Vec3(0.14f, STRAP_THICKNESS, STRAP_WIDTH)),
                                       Palette::CLOTH_WHITE, {Vec3(-0.06f, 0.005f, 0)})
                                   .transform());
  belt.startPoint = &start;

  Transform& end = Child("End", t);
  belt.lockMeshs.emplace_back(
      &AddPart(end, "Tongue", Shapes::RoundedBox(Vec3(0.16f, 0.03f, STRAP_WIDTH + 0.02f), 0.012f),
               Palette::CLOTH_WHITE)
           .transform());
  AddPart(end, "TongueTip", Shapes::RoundedBox(Vec3(0.05f, 0.034f, STRAP_WIDTH * 0.7f), 0.01f),
          Palette::METAL, {Vec3(0.07f, 0, 0)});
  // A finger-sized target around the tongue.
  auto& col = end.gameObject().AddComponent<eng::BoxCollider>();
  col.SetSize(Vec3(0.32f, 0.2f, 0.3f));
  auto& drag = end.gameObject().AddComponent<Draggable>();
  drag.OnDragged.AddListener([] { eng::Audio::Shared().Play("pop", 0.5f); });
  drag.OnConnected.AddListener([] {
    eng::Audio::Shared().Play("click");
    HapticActiveManager::Impact();
  });
  belt.endPoint = &drag;

  // A unit cube, so that a scale applied to it equals the strap's size directly; a mesh of another
  // size would need correcting.
  eng::MeshRenderer& body = AddPart(t, "Body", Shapes::Box(Vec3(1.0f)), Palette::CLOTH_WHITE);
  belt.bellWhip = &body.transform();
  auto& stretch = root.AddComponent<StretchBetween>();
  stretch.from = &start;
  stretch.to = &end;
  stretch.pieces.emplace_back(&body.transform());
  stretch.thickness = Vec2(STRAP_WIDTH, STRAP_THICKNESS);
  return root;
}

// The buckle's one mesh: a metal frame (first material) over a pad of the strap's colour
// (second material), the pad running out over the board's edge.
std::shared_ptr<eng::Mesh> BuckleMesh() {
  return CachedMesh("tietobed:buckle", [] {
    auto mesh = std::make_shared<eng::Mesh>();
    auto add = [&](const Vec3& size, const Vec3& at) {
      mesh->Append(*Shapes::Box(size), glm::translate(eng::Mat4(1.0f), at));
    };
    constexpr float S = 0.2f, BAR = 0.035f, H = 0.03f;
    // The bars are centred (0.2 - 0.035) / 2 = 0.0825 from the middle, which puts their outer
    // edges at 0.1, half of S. They overlap at the corners.
    add(Vec3(S, H, BAR), Vec3(0, 0, (S - BAR) * 0.5f));
    add(Vec3(S, H, BAR), Vec3(0, 0, -(S - BAR) * 0.5f));
    add(Vec3(BAR, H, S), Vec3((S - BAR) * 0.5f, 0, 0));
    add(Vec3(BAR, H, S), Vec3(-(S - BAR) * 0.5f, 0, 0));
    add(Vec3(0.012f, H, S - BAR), Vec3(0, 0, 0));  // the prong
    // The frame must be complete before this count is taken and the pad must come after it, since
    // the count is the border between the two materials. If a box has 36 indices, the five boxes
    // give {0, 180} for the metal and {180, 36} for the pad.
    const uint32_t frameIndices = static_cast<uint32_t>(mesh->indices.size());
    add(Vec3(0.2f, STRAP_THICKNESS, STRAP_WIDTH), Vec3(0.1f, -0.012f, 0));
    mesh->subMeshes = {{0, frameIndices},
                       {frameIndices, static_cast<uint32_t>(mesh->indices.size()) - frameIndices}};
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    return mesh;
  });
}

eng::GameObject& BuildBuckle() {
  eng::World::DeferAwake defer(eng::World::Current());
  eng::GameObject& root = eng::GameObject::Create("Buckle");
  // The belt manager looks for this on the root itself, while it finds the mesh through the
  // children; moved to a child, the buckle would be skipped.
  root.AddComponent<Connectable>();
  eng::GameObject& m = eng::GameObject::Create("BuckleMesh", &root.transform());
  auto& r = m.AddComponent<eng::MeshRenderer>(BuckleMesh());
  // The order follows the submeshes: metal for the frame, then the pad, which BeltManager tints as
  // material 1.
  r.SetSharedMaterials(
      {ContentMaterials::Lit(Palette::METAL), ContentMaterials::Lit(Palette::CLOTH_WHITE)});
  return root;
}

// A pulsing ring with a dot: "touch here", over each loose end.
eng::GameObject& BuildFingerNav() {
  eng::GameObject& nav = eng::CreateUiObject("FingerNav");
  UiKit::Place(nav, Vec2(0.5f), Vec2(0), Vec2(150, 150));
  // A corner radius of half the side, 75 of 150 here and 32 of 64 for the dot, makes round shapes
  // from square panels.
  eng::Image& ring = UiKit::CreatePanel("Ring", nav, Color(1.0f, 1.0f, 1.0f, 0.55f), 75.0f);
  UiKit::Place(ring.gameObject(), Vec2(0.5f), Vec2(0), Vec2(150, 150));
  eng::Image& dot = UiKit::CreatePanel("Dot", nav, Color(1.0f, 0.6f, 0.15f, 0.95f), 32.0f);
  UiKit::Place(dot.gameObject(), Vec2(0.5f), Vec2(0), Vec2(64, 64));
  // The hints lie over the loose ends, so they must let touches through to the straps.
  ring.raycastTarget = false;
  dot.raycastTarget = false;
  eng::Tweens::Scale(ring.transform(), 1.3f, 0.45f).SetLoops(-1, eng::LoopType::Yoyo);
  return nav;
}

eng::Timeline& BuildIntro(Transform& r, eng::GameObject& camera, eng::GameObject& mover,
                          eng::GameObject& game, eng::GameObject& cast) {
  eng::GameObject& go = eng::GameObject::Create("IntroSequence", &r);
  auto& tl = go.AddComponent<eng::Timeline>();
  // The mover keeps this half turn through the jump as well: the lying body extends along its
  // local -z, which then points to +z, toward the pillow.
  const Quat facingCamera = eng::Euler(0, 180, 0);
  auto hop = std::make_shared<eng::AnimationClip>("IntoBed", INTRO_JUMP_AT + INTRO_JUMP_SECONDS);
  const Vec3 standing(0, 0, STAND_Z), lying(0, B::MATTRESS_TOP, FEET_Z);
  // The middle key, at 1.55 s, is the halfway point raised by 0.35, which bends the straight path
  // into an arc over the foot of the bed.
  hop->Position("")
      .Add(0.0f, standing)
      .Add(INTRO_JUMP_AT, standing)
      .Add(INTRO_JUMP_AT + INTRO_JUMP_SECONDS * 0.5f, (standing + lying) * 0.5f + Vec3(0, 0.35f, 0),
           eng::KeyEase::Smooth)
      .Add(INTRO_JUMP_AT + INTRO_JUMP_SECONDS, lying, eng::KeyEase::Smooth);
  hop->Rotation("").Add(0.0f, facingCamera).Add(1.0f, facingCamera);
  tl.AddClip(mover, hop, 0.0f);
  // Holds the opening shot until 1.5 s with two equal keys for position and rotation; without the
  // second key the camera would drift from the first moment.
  auto cam =
      std::make_shared<eng::AnimationClip>("IntroCamera", INTRO_CAMERA_AT + INTRO_CAMERA_SECONDS);
  cam->Position("")
      .Add(0.0f, CAM_INTRO_POS)
      .Add(INTRO_CAMERA_AT, CAM_INTRO_POS)
      .Add(INTRO_CAMERA_AT + INTRO_CAMERA_SECONDS, CAM_POS, eng::KeyEase::Smooth);
  cam->Rotation("")
      .Add(0.0f, LookFrom(CAM_INTRO_POS, CAM_INTRO_LOOK))
      .Add(INTRO_CAMERA_AT, LookFrom(CAM_INTRO_POS, CAM_INTRO_LOOK))
      .Add(INTRO_CAMERA_AT + INTRO_CAMERA_SECONDS, LookFrom(CAM_POS, CAM_LOOK),
           eng::KeyEase::Smooth);
  tl.AddClip(camera, cam, 0.0f);
  tl.AddSignal(INTRO_YAWN_AT, cast, "VictimYawn");
  tl.AddSignal(INTRO_JUMP_AT, cast, "VictimLieDown");
  tl.AddSignal(INTRO_TIE_AT, game, "GoToTie");
  tl.wrapMode = eng::TimelineWrap::None;
  tl.playOnAwake = true;
  return tl;
}

eng::Timeline& BuildPrank(Transform& r, eng::GameObject& camera, eng::GameObject& game,
                          eng::GameObject& cast) {
  eng::GameObject& go = eng::GameObject::Create("PrankSequence", &r);
  auto& tl = go.AddComponent<eng::Timeline>();
  auto cam = std::make_shared<eng::AnimationClip>("PrankCamera", PRANK_CAMERA_SECONDS);
  cam->Position("")
      .Add(0.0f, CAM_POS)
      .Add(PRANK_CAMERA_SECONDS, CAM_PRANK_POS, eng::KeyEase::Smooth);
  cam->Rotation("")
      .Add(0.0f, LookFrom(CAM_POS, CAM_LOOK))
      .Add(PRANK_CAMERA_SECONDS, LookFrom(CAM_PRANK_POS, CAM_PRANK_LOOK), eng::KeyEase::Smooth);
  tl.AddClip(camera, cam, 0.0f);
  tl.AddSignal(PRANK_WAKE_AT, cast, "VictimWake");
  // Comes after the camera stops at 0.9 s, leaving 1.3 s of struggling in a steady view before the
  // win.
  tl.AddSignal(PRANK_WIN_AT, game, "WinGame");
  tl.wrapMode = eng::TimelineWrap::None;
  return tl;
}
}  // namespace

eng::Template BeltTemplate() {
  return eng::Template("TieToBed/Belt", &BuildBelt);
}

eng::Template BuckleTemplate() {
  return eng::Template("TieToBed/Buckle", &BuildBuckle);
}

eng::GameObject& BuildTieToBedTemplate() {
  eng::World::DeferAwake defer(eng::World::Current());
  eng::GameObject& root = eng::GameObject::Create("TieToBedStage");
  Transform& r = root.transform();
  auto& game = root.AddComponent<TieToBedGameManager>();

  BuildRoom(r);
  BuildBed(r);

  // The victims, all riding one mover the sequences move; only the chosen one is shown.
  eng::GameObject& mover = eng::GameObject::Create("VictimMover", &r);
  mover.transform().SetLocalPosition(Vec3(0, 0, STAND_Z));
  mover.transform().SetLocalEulerAngles(Vec3(0, 180, 0));
  for (int i = 0; i < VICTIM_COUNT; ++i) {
    Character c = CharacterBuilder(VictimLook(i))
                      .Controller(TieToBedController())
                      .Build("Victim" + std::to_string(i), &mover.transform());
    // The position in this list is what TargetIndex refers to, so the build order matters.
    game._targets.emplace_back(c.root.Get());
  }

  // Anchors on the left board, buckle points on the right, one pair for each strap.
  eng::GameObject& beltsObject = eng::GameObject::Create("BeltManager", &r);
  auto& belts = beltsObject.AddComponent<BeltManager>();
  belts.colors.assign(std::begin(STRAP_COLOURS), std::end(STRAP_COLOURS));
  belts.beltRoot = &Child("Belts", r);
  belts.beltPrefab = BeltTemplate();
  belts.connectPointPrefab = BuckleTemplate();
  for (float z : ANCHOR_Z) {
    // Each pair starts level across the bed; the belt manager shuffles the two lists separately,
    // so the final partners may differ. For the offset -0.06, both points lie at z 0.04.
    belts.lefts.emplace_back(&Child("Left", r, Vec3(-B::RAIL_X, B::RAIL_TOP, BED_Z + z)));
    belts.rights.emplace_back(&Child("Right", r, Vec3(B::RAIL_X, B::RAIL_TOP, BED_Z + z)));
  }
  game.beltManager = &belts;

  eng::GameObject& camObject = eng::GameObject::Create("TieToBedCamera", &r);
  camObject.transform().SetPosition(CAM_INTRO_POS);
  camObject.transform().SetRotation(LookFrom(CAM_INTRO_POS, CAM_INTRO_LOOK));
  auto& cam = camObject.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  cam.fieldOfView = 55.0f;
  cam.nearClipPlane = 0.1f;
  cam.farClipPlane = 40.0f;
  cam.backgroundColor = Palette::WALL_BLUE;
  game._camera = &cam;

  auto& dragger = root.AddComponent<StandardDragger>();
  dragger.cam = &cam;
  // The plane lies at the height of the anchors and buckles, so a dragged end stays level with its
  // goal.
  dragger.planePoint = Vec3(0, B::RAIL_TOP, 0);
  dragger.planeNormal = Vec3(0, -1, 0);  // away from the camera above
  dragger.compareCoordinate = Vec3(1, 0, 1);
  dragger.isPreSelectedTarget = true;
  dragger.minDistanceToConnect = SNAP_RADIUS;
  game.beltDragger = &dragger;

  eng::GameObject& canvas = UiKit::CreateCanvas("TutorialCanvas", 10);
  // Under the stage root, so the canvas belongs to this stage. The first drag switches the whole
  // canvas off, so anything added to it vanishes with the hints.
  canvas.transform().SetParent(&r, false);
  game._tutorialCanvas = &canvas;
  game._fingerNav = eng::Template("TieToBed/FingerNav", &BuildFingerNav);

  eng::GameObject& castObject = eng::GameObject::Create("Cast", &r);
  auto& cast = castObject.AddComponent<TieToBedCast>();
  cast.game = &game;
  game.introTimeline = &BuildIntro(r, camObject, mover, root, castObject);
  game.prankTimeline = &BuildPrank(r, camObject, root, castObject);
  return root;
}

}  // namespace mischief::tietobed
