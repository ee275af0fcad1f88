/*
 * Builds the object tree of a pipe stage from a layout and wires it to its PipeGameManager.
 * BuildPipeStage adds the manager first, then has the helpers create room, tank, pipes, cast,
 * camera and screen, storing references to what the game needs later. Layout x and y are used
 * directly as stage coordinates, and a smaller z is nearer the camera, which looks along +z.
 * Optional layout fields are read without a test, so the layout must satisfy PipeLayout::Check.
 */
#include "game/minigames/pipe/PipeTemplate.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/fx/ParticlePresets.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/core/UiKit.h"
#include "game/minigames/pipe/PipeDragger.h"
#include "game/minigames/pipe/PipeGameManager.h"
#include "game/minigames/pipe/PipeSolver.h"
#include "game/toolkit/CameraFitWidth.h"

namespace mischief::pipe {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

// Each piece's own colour, so the eye can follow a hose; water turns them all its own brown
// (kept out of the list, so a full pipe never looks like an empty one).
constexpr std::array<Color, 5> PIPE_COLORS{Palette::CLOTH_BLUE, Palette::CLOTH_PURPLE,
                                           Palette::CLOTH_TEAL, Palette::CLOTH_PINK,
                                           Palette::CLOTH_GREEN};
// Kept apart from the cycling colours, so the tank's own hose stands out from the pieces.
constexpr Color START_COLOR = Palette::CLOTH_CHARCOAL;
// Shared by the tank's water and the dirty spill, so the two match.
constexpr Color DIRTY{0.47f, 0.35f, 0.16f, 1.0f};
constexpr float PIPE_RADIUS = 0.12f;
constexpr float HOSE_RADIUS = 0.095f;
constexpr int HOSE_SEGMENTS = 14;
constexpr float END_PICK_RADIUS = 0.32f;  // generous, so a thumb finds the swinging end
constexpr float END_MASS = 8.0f;          // with the 10 N s push: a gentle swing
constexpr float END_DRAG = 0.15f;
// At 9:16 the half width is 5.85 * 9 / 16, about 3.29, which leaves room beside the wall's 2.7.
constexpr float CAMERA_SIZE = 5.85f;      // half the view's height at 9:16
// The view then runs from 4.55 - 5.85 = -1.3 to 10.4, which covers the wall's 0 to 9.
constexpr float CAMERA_CENTRE_Y = 4.55f;  // the wall between the title and the banner
constexpr float REFERENCE_ASPECT = 9.0f / 16.0f;

// The default z = 0 is the plane in which the hoses hang and the dragger works.
Vec3 At(Vec2 p, float z = 0.0f) {
  return {p.x, p.y, z};
}

eng::GameObject& Node(const std::string& name, eng::Transform& parent, Vec3 at) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(at);
  return go;
}

// A rigid pipe as a cylinder from a to b.
eng::MeshRenderer& Tube(eng::Transform& parent, const std::string& name, Vec3 a, Vec3 b,
                        const Color& c, float radius = PIPE_RADIUS) {
  const Vec3 d = b - a;
  // A socket straight above its outlet makes a and b equal; the minimum length keeps the division
  // below from being by zero.
  const float len = std::max(glm::length(d), 1e-3f);
  // A unit cylinder along y is centred between the points, turned from up to the direction of d,
  // and scaled to radius and length.
  eng::MeshRenderer& r = AddPart(parent, name, Shapes::Cylinder(1.0f, 1.0f, 14), c);
  r.transform().SetLocalPosition((a + b) * 0.5f);
  r.transform().SetLocalRotation(eng::FromToRotation(eng::VEC3_UP, d / len));
  r.transform().SetLocalScale(Vec3(radius, len, radius));
  return r;
}

void BuildRoom(eng::Transform& r) {
  // The front face is at z = 0.8 - 0.1 = 0.7, well behind the pipes at z = 0.
  AddPart(r, "Wall", Shapes::Box(Vec3(16.0f, 14.0f, 0.2f)), Palette::WALL_CREAM,
          {Vec3(0, 5.0f, 0.8f)});
  AddPart(r, "Skirting", Shapes::Box(Vec3(16.0f, 0.3f, 0.1f)), Palette::WOOD,
          {Vec3(0, 0.15f, 0.68f)});
  // Its top is at y = 0, the floor level that layouts count from.
  AddPart(r, "Floor", Shapes::Box(Vec3(16.0f, 0.3f, 4.0f)), Palette::FLOOR_TILE,
          {Vec3(0, -0.15f, -1.0f)});
  // Tiles on the wall so its size reads.
  for (int k = 0; k < 9; ++k)
    AddPart(r, "TileLine", Shapes::Box(Vec3(16.0f, 0.03f, 0.02f)),
            Palette::Shade(Palette::WALL_CREAM, 0.9f), {Vec3(0, 1.0f + k * 1.1f, 0.69f)});
}

// The tank of dirty water on a bracket, its outlet at the start pipe's pivot.
Liquid& BuildTank(eng::Transform& r, const PipeLayout& layout) {
  eng::GameObject& tank = Node("Tank", r, At(layout.tank, 0.1f));
  eng::Transform& t = tank.transform();
  // The water is narrower and shorter than the glass (0.62 against 0.66, 1.2 against 1.3), so
  // their surfaces do not coincide.
  eng::MeshRenderer& water =
      AddPart(t, "DirtyWater", Shapes::Cylinder(0.62f, 1.2f, 24), Liquid::NewMaterial(DIRTY));
  water.material().SetFloat(Liquid::FILL_AMOUNT, 0.45f);
  auto& liquid = water.gameObject().AddComponent<Liquid>();
  AddPart(t, "Glass", Shapes::Cylinder(0.66f, 1.3f, 24),
          ContentMaterials::Transparent(Color(0.85f, 0.95f, 1.0f, 0.35f)));
  AddPart(t, "Lid", Shapes::Cylinder(0.7f, 0.1f, 24), Palette::METAL, {Vec3(0, 0.68f, 0)});
  AddPart(t, "Base", Shapes::Cylinder(0.7f, 0.1f, 24), Palette::METAL, {Vec3(0, -0.68f, 0)});
  // The top of the bracket, -0.79 + 0.06, meets the underside of the base, -0.68 - 0.05, at -0.73.
  // Its back reaches z = 0.1 + 0.2 + 0.4 = 0.7, the face of the wall.
  AddPart(t, "Bracket", Shapes::Box(Vec3(1.6f, 0.12f, 0.8f)), Palette::WOOD_DARK,
          {Vec3(0, -0.79f, 0.2f)});
  // A hazard band round the glass: this is not water to drink.
  AddPart(t, "Band", Shapes::Cylinder(0.67f, 0.22f, 24), Palette::CLOTH_YELLOW, {Vec3(0, 0.3f, 0)});
  // The stripes sit on the camera's side only, just in front of the band's radius of 0.67.
  for (float x : {-0.4f, -0.13f, 0.13f, 0.4f})
    AddPart(t, "Stripe", Shapes::Box(Vec3(0.1f, 0.22f, 0.02f)), Palette::CLOTH_CHARCOAL,
            {Vec3(x, 0.3f, -0.68f), Vec3(0, 0, 30)});
  // Turned into the tank's local space, which works by subtraction because the tank is neither
  // rotated nor scaled. A tank at (-1.6, 7.6) and a pivot at (-1, 6) give (0.6, -1.6, -0.1).
  const Vec3 outlet = At(*layout.start.pivot, 0.0f) - At(layout.tank, 0.1f);
  Tube(t, "Outlet", Vec3(0, -0.6f, -0.1f), outlet, Palette::METAL, PIPE_RADIUS * 1.2f);
  return liquid;
}

eng::Template SpillTemplate(const char* name, const Color& color) {
  // The colour is captured by value, because the builder can run after this function has returned.
  return eng::Template(name, [color]() -> eng::GameObject& {
    eng::GameObject& go = eng::GameObject::Create("Spill");
    auto& ps = eng::AddParticlePreset(go, eng::ParticlePreset::Splash, true);
    // Looping at a steady rate without bursts turns the splash into a stream. At 140 a second and
    // lifetimes of 0.5 to 0.8 s, about 70 to 112 particles are alive at once.
    ps.looping = true;
    ps.bursts.clear();
    ps.rateOverTime = 140.0f;
    ps.duration = 2.0f;
    ps.emitterShape = eng::EmitterShape::Cone;
    ps.angle = 14.0f;
    ps.radius = 0.12f;
    ps.startSpeed = {1.0f, 2.0f};
    ps.startSize = {0.16f, 0.3f};
    ps.startLifetime = {0.5f, 0.8f};
    ps.SetStartColor(color);
    go.transform().SetLocalEulerAngles(Vec3(180, 0, 0));  // pouring down
    return go;
  });
}

// PipeGameManager::MergeEffect calls Play on the copy it creates.
eng::Template MergeTemplate() {
  return eng::Template("Pipe/Merge", []() -> eng::GameObject& {
    eng::GameObject& go = eng::GameObject::Create("MergeEffect");
    eng::AddParticlePreset(go, eng::ParticlePreset::StarsPop, false);
    return go;
  });
}

// A socket: a funnel opening up, ringed in its piece's colour.
PipeConnectable& BuildSocket(eng::Transform& r, const std::string& name, Vec2 at, const Color& c) {
  // The connectable stands at the exact layout point, the one Reaches measures to, so moving this
  // node would put play and solver at odds.
  eng::GameObject& go = Node(name, r, At(at));
  AddPart(go.transform(), "Funnel", Shapes::Cone(0.3f, 0.34f, 18), Palette::METAL,
          {Vec3(0, -0.1f, 0), Vec3(180, 0, 0)});
  AddPart(go.transform(), "Ring", Shapes::Torus(0.3f, 0.07f, 20, 6), c, {Vec3(0, 0.07f, 0)});
  return go.AddComponent<PipeConnectable>();
}

// The loose end: a nozzle pointing down on a body hinged about z under the pivot, with the
// hose from the pivot.
PipeConnectPoint& BuildEnd(eng::Transform& r, const std::string& name, const PipePiece& p,
                           const Color& c, eng::Transform& pivot, PipeView& view) {
  // The end starts at rest, straight below its pivot: a pivot at y = 6 with length 1.6 puts it at
  // 4.4.
  eng::GameObject& end = Node(name, r, At(*p.pivot) - Vec3(0, p.length, 0));
  // PipeGameManager::Awake turns off collisions within this layer, so an end left on another layer
  // would knock against its neighbours.
  end.layer = PIPE_END_LAYER;
  eng::Transform& t = end.transform();
  AddPart(t, "Collar", Shapes::Cylinder(0.11f, 0.14f), c, {Vec3(0, 0.06f, 0)});
  AddPart(t, "Nozzle", Shapes::Cone(0.1f, 0.22f), Palette::METAL,
          {Vec3(0, -0.1f, 0), Vec3(180, 0, 0)});
  // The water leaves at the tip, which is a child of the end and so swings with it.
  eng::GameObject& tip = Node("Tip", t, Vec3(0, -0.22f, 0));
  view.outputPosition = &tip.transform();
  auto& body = end.AddComponent<eng::Rigidbody>();
  body.SetMass(END_MASS);
  body.SetDrag(END_DRAG);
  body.SetAngularDrag(END_DRAG);
  auto& col = end.AddComponent<eng::SphereCollider>();
  col.SetRadius(END_PICK_RADIUS);
  auto& hinge = end.AddComponent<eng::HingeJoint>();
  // Turning about z alone keeps the end in the plane of the wall.
  hinge.SetAxis(Vec3(0, 0, 1));
  // The anchor is in the end's own space: p.length above the end is exactly the pivot.
  hinge.SetAnchor(Vec3(0, p.length, 0));
  auto& point = end.AddComponent<PipeConnectPoint>();
  point.pivotPoint = &pivot;

  // Parented to the piece and not to the end, so the hose does not inherit the swing of the body
  // it is stretched to.
  eng::GameObject& hoseObject = eng::GameObject::Create(name + "Hose", &r);
  auto& hose = hoseObject.AddComponent<Hose>();
  hose.from = &pivot;
  hose.to = &t;
  hose.radius = HOSE_RADIUS;
  hose.sag = 0.6f;
  // The segments are not placed here; they are handed to the Hose together with its two ends,
  // radius and sag.
  for (int k = 0; k < HOSE_SEGMENTS; ++k) {
    eng::MeshRenderer& seg =
        AddPart(hoseObject.transform(), "HoseSegment", Shapes::Cylinder(0.5f, 1.0f, 10), c);
    seg.castShadows = false;
    hose.segments.emplace_back(&seg.transform());
  }
  view.hose = &hose;
  return point;
}

// A fixed outlet: a spout pouring down, over a bucket (or, for the final piece, a shower head
// over the rival).
void BuildOutlet(eng::Transform& r, const std::string& name, const PipePiece& p, const Color& c,
                 PipeView& view) {
  eng::GameObject& go = Node(name, r, At(*p.outlet));
  if (p.final) {
    // A big shower head turned down at the rival's head.
    AddPart(go.transform(), "Shower", Shapes::Cone(0.55f, 0.45f, 24), Palette::CLOTH_CHARCOAL,
            {Vec3(0, -0.15f, -0.05f)});
    AddPart(go.transform(), "Rose", Shapes::Cylinder(0.55f, 0.08f, 24), c,
            {Vec3(0, -0.32f, -0.05f)});
  } else {
    AddPart(go.transform(), "Spout", Shapes::Cone(0.13f, 0.2f), c, {Vec3(0, -0.05f, 0)});
    // Parented to the piece, not to the spout, so that y = 0 means the floor whatever the height
    // of the outlet.
    eng::GameObject& bucket = Node("Bucket", r, Vec3(p.outlet->x, 0.0f, 0.0f));
    AddPart(bucket.transform(), "Pail", Shapes::Cylinder(0.32f, 0.5f, 20), Palette::METAL,
            {Vec3(0, 0.25f, 0)});
    AddPart(bucket.transform(), "Band", Shapes::Torus(0.32f, 0.03f, 20, 6), Palette::CLOTH_RED,
            {Vec3(0, 0.45f, 0)});
  }
  // The mouth lies near the lower edge of the drawn part, so the water seems to come out of it:
  // 0.35 down for the shower, 0.2 for a spout.
  eng::GameObject& mouth = Node("Mouth", go.transform(), Vec3(0, p.final ? -0.35f : -0.2f, 0));
  view.outputPosition = &mouth.transform();
}

PipeView& BuildPiece(eng::Transform& r, size_t index, const PipePiece& p, const Color& c) {
  const std::string name = index == 0 ? "StartPipe" : "Pipe" + std::to_string(index);
  // The piece's root stays at the origin, so its children can be placed in layout coordinates.
  eng::GameObject& go = Node(name, r, Vec3(0));
  auto& view = go.AddComponent<PipeView>();
  view.isFinalPipe = p.final;
  eng::Transform& t = go.transform();
  // The rigid part: from the socket to where the hose hangs or the water leaves.
  Vec3 from = p.socket ? At(*p.socket) - Vec3(0, 0.22f, 0) : Vec3(0);
  if (p.socket) view.pipeConnectable = &BuildSocket(t, name + "Socket", *p.socket, c);
  // The outlet can be read here because CheckPiece demands one from any piece without a pivot.
  const Vec3 to = p.pivot ? At(*p.pivot) : At(*p.outlet);
  if (p.socket) {
    // Down from the socket, then across: an elbow reads as plumbing.
    const Vec3 corner(from.x, to.y, 0);
    // From a socket at (0, 5) to an outlet at (1.6, 2.6) the pipe drops from 4.78 to 2.6 and then
    // runs 1.6 across. Heights within 0.05 need no drop, and the across tube then serves as
    // pipeMesh.
    if (std::abs(from.y - to.y) > 0.05f) view.pipeMesh = &Tube(t, "PipeDown", from, corner, c);
    eng::MeshRenderer& across = Tube(t, "PipeAcross", corner, to, c);
    if (!view.pipeMesh) view.pipeMesh = &across;
    AddPart(t, "Elbow", Shapes::Sphere(PIPE_RADIUS * 1.15f), c)
        .transform()
        .SetLocalPosition(corner);
  } else {
    // A hose without a socket hangs from a tap on the wall: no water comes through it.
    view.pipeMesh = &AddPart(t, "Tap", Shapes::RoundedBox(Vec3(0.3f, 0.3f, 0.3f), 0.06f), c);
    view.pipeMesh->transform().SetLocalPosition(to + Vec3(0, 0.05f, 0.05f));
  }
  if (p.pivot) {
    // Created before the end, because BuildEnd needs its transform for both the hose and the
    // connect point.
    eng::GameObject& pivot = Node(name + "Pivot", t, to);
    AddPart(pivot.transform(), "Clamp", Shapes::Sphere(0.13f), Palette::METAL);
    view.pipeConnectPoint = &BuildEnd(t, name + "End", p, c, pivot.transform(), view);
  } else {
    BuildOutlet(t, name + "Outlet", p, c, view);
  }
  return view;
}

// Built on first use and then shared by the player and all the rivals, also across stages.
std::shared_ptr<const eng::AnimatorController> Controller() {
  static std::shared_ptr<const eng::AnimatorController> controller = [] {
    auto c = CharacterAnimations::NewController();
    CharacterAnimations::AddTriggeredState(*c, PipeGameManager::WIN_TRIGGER,
                                           CharacterAnimations::Laugh(), "Cheer", 0.15f, "Idle");
    return c;
  }();
  return controller;
}

// Index 2 and anything above get the default look, so a further rival needs a case of its own to
// look different.
CharacterLook RivalLook(int i) {
  CharacterLook l;
  switch (i) {
    case 0:
      l.build = BodyBuild::Round;
      l.hairStyle = HairStyle::Short;
      l.hair = Palette::HAIR_BROWN;
      l.shirt = Palette::CLOTH_GREEN;
      l.pants = Palette::CLOTH_KHAKI;
      break;
    case 1:
      l.hairStyle = HairStyle::Ponytail;
      l.hair = Palette::HAIR_BLONDE;
      l.skin = Palette::SKIN_TAN;
      l.shirt = Palette::CLOTH_RED;
      l.pants = Palette::CLOTH_DENIM;
      l.skirt = true;
      break;
    default:
      l.build = BodyBuild::Slim;
      l.hairStyle = HairStyle::Bald;
      l.skin = Palette::SKIN_BROWN;
      l.shirt = Palette::CLOTH_YELLOW;
      l.pants = Palette::CLOTH_CHARCOAL;
      l.longSleeves = true;
      break;
  }
  return l;
}

void BuildCast(eng::Transform& r, const PipeLayout& layout, PipeGameManager& game) {
  CharacterLook me;
  me.age = AgeGroup::Child;
  me.hairStyle = HairStyle::Spiky;
  me.hair = Palette::HAIR_BLACK;
  me.shirt = Palette::CLOTH_ORANGE;
  me.shorts = true;
  // At z = -0.3 the characters stand in front of the pipes.
  eng::GameObject& playerRoot = Node("PlayerRoot", r, At(layout.player, -0.3f));
  playerRoot.transform().SetLocalEulerAngles(Vec3(0, 200, 0));
  game.playerAnim = CharacterBuilder(me)
                        .Controller(Controller())
                        .Build("Player", &playerRoot.transform())
                        .animator.Get();
  eng::GameObject& rivalRoot = Node("RivalRoot", r, At(layout.rival, -0.3f));
  rivalRoot.transform().SetLocalEulerAngles(Vec3(0, 180, 0));
  // The rivals all stand on the same spot, and Init leaves one of them active. Their order here is
  // what TargetIndex refers to.
  for (int i = 0; i < PIPE_RIVALS; ++i)
    game.rivalAnims.emplace_back(CharacterBuilder(RivalLook(i))
                                     .Controller(Controller())
                                     .Build("Rival" + std::to_string(i), &rivalRoot.transform())
                                     .animator.Get());
}

eng::Camera& BuildCamera(eng::Transform& r, PipeGameManager& game) {
  eng::GameObject& go = Node("PipeCamera", r, Vec3(0, CAMERA_CENTRE_Y, -10.0f));
  auto& cam = go.AddComponent<eng::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = CAMERA_SIZE;
  cam.depth = 2.0f;
  // The camera stands at z = -10, so the wall at 0.7 is well within this range.
  cam.farClipPlane = 40.0f;
  cam.backgroundColor = Palette::WALL_CREAM;
  auto& fit = go.AddComponent<CameraFitWidth>();
  fit.orthographicSize = CAMERA_SIZE;
  fit.referenceAspect = REFERENCE_ASPECT;
  // It must share an object with the CameraFitWidth, because WinSequence looks for the fit on the
  // object of game.cam and disables it before zooming.
  game.cam = &go.AddComponent<SimpleCamera>();
  return cam;
}

void BuildScreen(eng::Transform& r, PipeGameManager& game) {
  eng::GameObject& canvas = UiKit::CreateCanvas("PipeCanvas", 5);
  canvas.transform().SetParent(&r, false);
  eng::GameObject& tutorial = UiKit::CreateFullScreen("Tutorial", canvas);
  eng::Image& panel = UiKit::CreatePanel("HintPanel", tutorial, UiKit::PANEL_DARK, 36.0f);
  // Neither the panel nor its text takes touches, so a drag can begin underneath the hint.
  panel.raycastTarget = false;
  // Under the title, right of the tank.
  UiKit::Place(panel.gameObject(), Vec2(0.5f, 1.0f), Vec2(170, -400), Vec2(620, 130));
  eng::Text& text = UiKit::CreateText("HintText", panel.gameObject(),
                                      "Drag the hose ends into the pipes!", 46.0f);
  text.raycastTarget = false;
  UiKit::Place(text.gameObject(), Vec2(0.5f), Vec2(0), Vec2(580, 120));
  game._tutorialCanvas = &tutorial;
  // A child of the canvas and not of the tutorial, so that hint and button can be shown and hidden
  // separately.
  ButtonElement& b = ButtonElement::BuildDefault("RewardButton", &canvas);
  // Top left, under the level title: clear of the pipes, the floor and the banner.
  UiKit::Place(b.gameObject(), Vec2(0.0f, 1.0f), Vec2(100, -400), Vec2(170, 170));
  game.rewardButton = &b;
}
}  // namespace

eng::GameObject& BuildPipeStage(const PipeLayout& layout) {
  eng::Layers::SetLayerName(PIPE_END_LAYER, "PipeEnd");
  eng::GameObject& root = eng::GameObject::Create("PipeStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<PipeGameManager>();
  // Keeps the address and no copy, so the layout must outlive the stage.
  game.level = &layout;
  BuildRoom(r);
  game.liquidTank = &BuildTank(r, layout);
  const auto all = AllPipes(layout);
  for (size_t i = 0; i < all.size(); ++i) {
    // pieces[0] takes the first colour; with five colours, pieces[5] takes it again.
    const Color c = i == 0 ? START_COLOR : PIPE_COLORS[(i - 1) % PIPE_COLORS.size()];
    PipeView& view = BuildPiece(r, i, *all[i], c);
    if (i == 0) game.startPipe = &view;
  }
  // For a tank at (-1.6, 7.6) this is (-1.6, 8.2, -0.6): near the rim and just in front of the
  // glass, whose front is at z = -0.56. Init hides it until the water turns toxic.
  eng::GameObject& bubbles = Node("ToxicBubble", r, At(layout.tank, -0.6f) + Vec3(0, 0.6f, 0));
  game.toxicBubble = &eng::AddParticlePreset(bubbles, eng::ParticlePreset::Smoke, false);
  game.toxicBubble->SetStartColor(Color(0.4f, 1.0f, 0.3f, 0.8f));
  game.dirtyWaterEffectPrefab = SpillTemplate("Pipe/DirtyWater", DIRTY);
  // The colour is read now, so changing toxicColor afterwards would alter the pipes but not this
  // spill.
  game.toxicWaterEffectPrefab = SpillTemplate("Pipe/ToxicWater", game.toxicColor);
  game.mergeEffect = MergeTemplate();
  BuildCast(r, layout, game);
  // Has to come before the dragger below, which copies the camera reference.
  game._camera = &BuildCamera(r, game);

  auto& dragger = eng::GameObject::Create("PipeDragger", &r).AddComponent<PipeDragger>();
  dragger.cam = game._camera;
  // The plane z = 0 is where the ends swing, so a dragged end stays at the depth of the sockets.
  dragger.planePoint = Vec3(0);
  dragger.planeNormal = Vec3(0, 0, 1);   // away from the camera, which looks along +z
  dragger.isDettachable = true;          // an end can be pulled out again until the water runs
  dragger.isAutoBackToOriginal = false;  // a let-go end swings from where it is
  // The same constant that PipeLayout::Check spaces the sockets by; a larger value here could
  // bring two sockets within range of one drop.
  dragger.minDistanceToConnect = SNAP_RADIUS;
  game.dragger = &dragger;
  BuildScreen(r, game);
  return root;
}

}  // namespace mischief::pipe
