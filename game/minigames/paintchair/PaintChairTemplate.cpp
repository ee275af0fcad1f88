/*
 * Assembles the stage's template in code: camera, room, drop cloth, turning stand, brush, the
 * seats with their victims, the UI and the two timelines. BuildPaintChairTemplate creates the
 * objects in dependency order and hands their references to the game manager, which drives them
 * later. Two layers separate the room view from the close-up, and the camera's masks choose
 * between them. The intro timeline ends by signalling the manager to start the painting; the prank
 * timeline moves the camera and the victim and signals the manager and the cast at set times.
 */
#include "game/minigames/paintchair/PaintChairTemplate.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Timeline.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/CastTable.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/core/UiKit.h"
#include "game/minigames/paintchair/PaintChairCast.h"
#include "game/minigames/paintchair/PaintChairGameManager.h"
#include "game/minigames/paintchair/PaintChairSeats.h"
#include "game/toolkit/CameraFitWidth.h"
#include "game/toolkit/SetLayerRecursively.h"

namespace mischief::paintchair {

namespace {
using eng::Color;
using eng::Quat;
using eng::Vec2;
using eng::Vec3;
constexpr float PI = std::numbers::pi_v<float>;

// Wider than the seats' footprints, which all stand on this plate.
constexpr float PLATE_RADIUS = 0.45f;
constexpr float PLATE_HEIGHT = 0.05f;
constexpr float CLOTH_SIZE = 2.6f;
constexpr int CLOTH_TEXELS = 512;
// The texture goes once round the sphere in u, 0.628 m over 128 texels, and from pole to pole in
// v, 0.314 m over 64, so a texel is about 4.9 mm either way.
constexpr int PANTS_U = 128, PANTS_V = 64;  // square texels on a butt sphere
constexpr float BUTT_RADIUS = 0.1f;         // the character builder's butt spheres

// The prank, seconds into its sequence.
constexpr float CAM_BACK = 0.8f;
// These times must stay in order, as they serve both as animation keys and as signal times.
// Turning ends exactly where sitting begins.
constexpr float WALK_AT = 0.3f;
constexpr float WALK_END = 2.8f;
constexpr float TURN_END = 3.2f;
constexpr float SIT_AT = 3.2f;
constexpr float SIT_END = 3.8f;
// Shortly before the victim is fully down at SIT_END, so the paint appears while the seat still
// hides the contact.
constexpr float PANT_AT = 3.65f;
constexpr float STAND_AT = 4.7f;
constexpr float STEP_END = 5.4f;
constexpr float TURN_AWAY_END = 5.9f;
constexpr float SURPRISED_AT = 5.95f;
// The manager adds its own delays to this: with winDelay at 1, the confetti comes at about 7.2 and
// the report at about 8.2, so the angry turn at 7.5 falls between them.
constexpr float WIN_AT = 6.2f;
constexpr float TURN_BACK_AT = 7.1f;
constexpr float ANGRY_AT = 7.5f;

// From outside the side door, into the room.
const Vec3 VICTIM_START{3.6f, 0.0f, 0.4f};
// In front of the seat on the camera's side, and clear of the plate, whose edge is at z = -0.45.
const Vec3 VICTIM_FRONT{0.0f, 0.0f, -0.62f};
// Raised by the plate's height, because the seat stands on the plate and not on the floor.
const Vec3 VICTIM_SEATED{0.0f, PLATE_HEIGHT, 0.05f};
const Vec3 VICTIM_ASIDE{0.85f, 0.0f, 0.05f};

// What only the room view draws (the room, the victims), and only the close-up (the brush).
constexpr const char* SCENE_LAYER = "PaintChairRoom";
constexpr const char* CLOSE_UP_LAYER = "PaintChairCloseUp";

const Color BACKDROP{0.72f, 0.86f, 0.98f, 1.0f};
const Color CLOTH{0.80f, 0.79f, 0.74f, 1.0f};

// The two points must differ, since a zero vector gives no direction to look in.
Quat LookFrom(const Vec3& from, const Vec3& at) {
  return eng::LookRotation(at - from);
}

// One victim a seat.
const CharacterLook VICTIMS[] = {{.skin = Palette::SKIN_LIGHT,
                                  .hair = Palette::HAIR_BROWN,
                                  .shirt = Palette::CLOTH_GREEN,
                                  .pants = Palette::CLOTH_CHARCOAL,
                                  .shoes = Palette::SHOE_BROWN,
                                  .build = BodyBuild::Round,
                                  .hairStyle = HairStyle::Short},
                                 {.skin = Palette::SKIN_TAN,
                                  .hair = Palette::HAIR_BLACK,
                                  .shirt = Palette::CLOTH_ORANGE,
                                  .pants = Palette::CLOTH_DENIM,
                                  .shoes = Palette::SHOE_WHITE,
                                  .build = BodyBuild::Slim,
                                  .hairStyle = HairStyle::Ponytail},
                                 {.skin = Palette::SKIN_BROWN,
                                  .hair = Palette::HAIR_GREY,
                                  .shirt = Palette::CLOTH_WHITE,
                                  .pants = Palette::CLOTH_KHAKI,
                                  .shoes = Palette::SHOE_BLACK,
                                  .hairStyle = HairStyle::Bald,
                                  .longSleeves = true}};
// The template indexes the victims by seat number, so a new seat needs a new look here.
static_assert(std::size(VICTIMS) == SEAT_COUNT);

// The victim's trousers take paint where they meet the seat: both butt spheres draw one
// texture in the trousers' colour, and the first carries the surface that paints it.
eng::PaintableSurface* PaintableTrousers(const Character& ch) {
  // Null tells the caller that this figure has no trousers to paint.
  if (!ch.butt) return nullptr;
  eng::PaintableSurface* surface = nullptr;
  for (eng::Transform* child : ch.butt->children()) {
    auto* r = child->gameObject().GetComponent<eng::MeshRenderer>();
    if (!r || child->gameObject().name != "ButtMesh") continue;
    // A material of its own for each sphere, so that setting its texture does not touch other
    // parts of the figure.
    r->SetSharedMaterial(eng::Material::Create(eng::Shaders::LIT));
    if (!surface) {
      surface = &child->gameObject().AddComponent<eng::PaintableSurface>();
      surface->width = PANTS_U;
      surface->height = PANTS_V;
      surface->fill = ch.look.pants;
      // Paint arrives here by fixed texture coordinates and not by a ray, so no collider is
      // needed.
      surface->addCollider = false;
    } else {
      // Sharing the first sphere's texture makes one stroke show at the same place on both.
      r->material().SetMainTexture(surface->texture());
    }
  }
  return surface;
}

// Where the seat meets the trousers (the underside), and up the back, which shows once the
// victim turns away: u = 0.75 is the back of a butt sphere, v runs up from the bottom pole.
const std::vector<Vec2> PANT_UVS = {{0.75f, 0.14f}, {0.75f, 0.3f}, {0.62f, 0.22f}, {0.88f, 0.22f},
                                    {0.75f, 0.44f}, {0.5f, 0.1f},  {0.0f, 0.1f},   {0.25f, 0.1f}};

// Builds the brush from parts stacked along the model's +y, starting at the tip, and returns the
// tip's renderer through the out parameter so that the painter can be given it.
eng::GameObject& BuildBrush(eng::Transform& root, eng::MeshRenderer*& tip) {
  eng::GameObject& go = eng::GameObject::Create("Brush", &root);
  eng::Transform& t = go.transform();
  t.SetPosition(Vec3(0.0f, 0.6f, ChairPainter::BRUSH_PLANE_POINT.z));
  // The bristles' tip is the origin and points along the view into the scene; the handle comes
  // back up and to the right, so the hand's side of the brush shows.
  const Vec3 view = glm::normalize(PAINT_CAM_LOOK - PAINT_CAM_POS);
  // Starts from the direction back to the camera and leans it right and up; with no lean the
  // handle would point straight at the viewer and hide the tip.
  const Vec3 handle = glm::normalize(-view + Vec3(0.55f, 0.75f, 0.0f));
  // Turns the model's +y, along which the parts are stacked, onto the handle's direction.
  t.SetRotation(eng::FromToRotation(eng::VEC3_UP, handle));
  eng::Transform& k = eng::GameObject::Create("Model", &t).transform();
  // The scale sits on a child, so the brush shrinks towards its tip and the tip stays at the
  // object's origin.
  k.SetLocalScale(Vec3(0.7f));
  tip = &AddPart(k, "Tip", Shapes::RoundedBox(Vec3(0.09f, 0.07f, 0.03f), 0.012f), Color(1.0f),
                 {Vec3(0, 0.035f, 0)});
  // The tip gets a material of its own, so that giving it the paint's colour leaves the other
  // parts as they are.
  tip->SetSharedMaterial(eng::Material::Create(eng::Shaders::LIT));
  AddPart(k, "Bristles", Shapes::RoundedBox(Vec3(0.085f, 0.05f, 0.028f), 0.01f),
          Palette::LAMP_SHADE, {Vec3(0, 0.085f, 0)});
  AddPart(k, "Ferrule", Shapes::RoundedBox(Vec3(0.095f, 0.05f, 0.04f), 0.01f), Palette::METAL,
          {Vec3(0, 0.13f, 0)});
  AddPart(k, "Handle", Shapes::Capsule(0.018f, 0.24f, 10), Palette::CLOTH_RED, {Vec3(0, 0.27f, 0)});
  // Done after the last part is added, because the layer is set on the children that exist at that
  // moment. The room view leaves this layer out.
  SetLayerRecursively(go, eng::Layers::Claim(CLOSE_UP_LAYER));
  return go;
}

// The turntable the seats stand on; its plate shows paint but does not count.
eng::GameObject& BuildStand(eng::Transform& root) {
  eng::GameObject& go = eng::GameObject::Create("Stand", &root);
  eng::Transform& t = go.transform();
  // The plinth ends 4 mm below the plate, so their upper faces do not lie in one plane and
  // flicker.
  AddPart(t, "Plinth", Shapes::Cylinder(PLATE_RADIUS, PLATE_HEIGHT - 0.004f, 40),
          Palette::Shade(Palette::METAL, 0.9f), {Vec3(0, (PLATE_HEIGHT - 0.004f) * 0.5f, 0)});
  eng::GameObject& plate = eng::GameObject::Create("Plate", &t);
  plate.transform().SetLocalPosition(Vec3(0, PLATE_HEIGHT, 0));
  plate.AddComponent<eng::MeshRenderer>(DiscTop(PLATE_RADIUS),
                                        eng::Material::Create(eng::Shaders::LIT));
  // The plate is left without the "Target" tag that the seat tops carry.
  auto& surface = plate.AddComponent<eng::PaintableSurface>();
  surface.width = surface.height = 256;
  surface.fill = Palette::METAL;
  return go;
}

// Newspaper spread under the stand: paint that misses lands here.
void BuildDropCloth(eng::Transform& root) {
  eng::GameObject& go = eng::GameObject::Create("DropCloth", &root);
  // Lifted slightly so that the sheet does not lie in the floor's plane.
  go.transform().SetLocalPosition(Vec3(0, 0.004f, 0));
  go.AddComponent<eng::MeshRenderer>(Shapes::Plane(CLOTH_SIZE, CLOTH_SIZE),
                                     eng::Material::Create(eng::Shaders::LIT));
  auto& surface = go.AddComponent<eng::PaintableSurface>();
  surface.width = surface.height = CLOTH_TEXELS;
  // The fill is set before the texture is fetched, as the print below is drawn over it.
  surface.fill = CLOTH;
  // Columns of grey print, so the sheet reads as newspaper.
  eng::Texture& tex = *surface.texture();
  // The print is written straight into the pixels, four bytes to a texel, row after row.
  std::vector<uint8_t>& px = tex.MutablePixels();
  for (int y = 0; y < tex.height(); ++y)
    for (int x = 0; x < tex.width(); ++x) {
      // The blank margins are 14 texels in every 128 across and 20 in every 256 down, which gives
      // four columns and two blocks on a 512 sheet.
      const bool gutter = (x % 128) < 14 || (y % 256) < 20;
      // Four rows of every nine carry ink. The modulo leaves a blank texel every eight or nine
      // along a line, and the y / 9 term shifts these gaps from one line to the next. At y = 27, x
      // = 20 gives 57 and is inked, while x = 21 gives 3 and stays blank.
      const bool line = (y % 9) < 4 && ((x * 7 + y / 9 * 13) % 61) > 6;
      if (gutter || !line) continue;
      uint8_t* p = &px[(static_cast<size_t>(y) * tex.width() + x) * 4];
      // Only red, green and blue change; the alpha keeps the value of the fill.
      p[0] = p[1] = p[2] = 120;
    }
}

void BuildRoom(eng::Transform& root) {
  eng::GameObject& go = eng::GameObject::Create("Room", &root);
  eng::Transform& t = go.transform();
  // Props face +z; the camera here looks along +z, so the room is turned round.
  t.SetLocalEulerAngles(Vec3(0, 180, 0));
  // With the half turn, a local point (x, z) ends up at (-x, 0.6 - z) in the stage. Positions
  // below are local, so a negative z is far from the camera and a negative x is on its right.
  t.SetLocalPosition(Vec3(0, 0, 0.6f));
  Props::Room(&t, 6.0f, 5.0f, 3.0f, Palette::WALL_PEACH, Palette::FLOOR_WOOD);
  eng::GameObject& table = Props::Table(&t, 1.2f, 0.7f, 0.75f);
  table.transform().SetLocalPosition(Vec3(1.6f, 0, -1.7f));
  Props::Lamp(&t).transform().SetLocalPosition(Vec3(-2.3f, 0, -1.9f));
  // The height equals the table's, which puts the cup on the table top.
  Props::Cup(&t).transform().SetLocalPosition(Vec3(1.4f, 0.75f, -1.7f));
  eng::GameObject& door = Props::Door(&t);
  // In the stage this is (2.98, 0, 0.4), on the line the victim enters along from VICTIM_START at
  // x = 3.6. Moving the door means moving that point too.
  door.transform().SetLocalPosition(Vec3(-2.98f, 0, 0.2f));
  door.transform().SetLocalEulerAngles(Vec3(0, 90, 0));
  // A window on the back wall and a rug.
  AddPart(t, "WindowFrame", Shapes::Box(Vec3(1.5f, 1.1f, 0.06f)), Palette::CLOTH_WHITE,
          {Vec3(-1.2f, 1.75f, -2.47f)});
  // Pane and bar share the frame's centre but are each 1 cm thicker than the part before, so each
  // stands 5 mm proud of it and is not hidden. The picture below works the same way.
  AddPart(t, "WindowPane", Shapes::Box(Vec3(1.34f, 0.94f, 0.07f)), Palette::SKY,
          {Vec3(-1.2f, 1.75f, -2.47f)});
  AddPart(t, "WindowBar", Shapes::Box(Vec3(0.05f, 0.94f, 0.08f)), Palette::CLOTH_WHITE,
          {Vec3(-1.2f, 1.75f, -2.47f)});
  AddPart(t, "Picture", Shapes::Box(Vec3(0.7f, 0.5f, 0.04f)), Palette::WOOD_DARK,
          {Vec3(1.4f, 1.7f, -2.48f)});
  AddPart(t, "PictureArt", Shapes::Box(Vec3(0.6f, 0.4f, 0.05f)), Palette::CLOTH_YELLOW,
          {Vec3(1.4f, 1.7f, -2.48f)});
  AddPart(t, "Rug", Shapes::Cylinder(1.5f, 0.01f, 40), Palette::CLOTH_PURPLE,
          {Vec3(0, 0.002f, -0.6f), Vec3(0), Vec3(1.0f, 1.0f, 0.7f)});
  // Comes last so that the props and parts added above are all included.
  SetLayerRecursively(go, eng::Layers::Claim(SCENE_LAYER));
}

eng::Camera& BuildCamera(eng::Transform& root) {
  eng::GameObject& go = eng::GameObject::Create("PaintChairCamera", &root);
  go.transform().SetPosition(SCENE_CAM_POS);
  go.transform().SetRotation(LookFrom(SCENE_CAM_POS, SCENE_CAM_LOOK));
  auto& cam = go.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  cam.fieldOfView = 40.0f;
  cam.nearClipPlane = 0.1f;
  cam.farClipPlane = 60.0f;
  cam.backgroundColor = BACKDROP;
  // Given the same angle as the camera, so the two agree on the base field of view.
  go.AddComponent<CameraFitWidth>().fieldOfView = cam.fieldOfView;
  auto& sw = go.AddComponent<PaintChairCam>();
  sw.camera = &cam;
  // Each mask is everything except one layer. Whatever is on neither layer, such as the stand, the
  // seats and the cloth, is therefore drawn in both views.
  sw.inGameLayer = ~eng::Layers::Bit(eng::Layers::Claim(SCENE_LAYER));
  sw.sceneGameLayer = ~eng::Layers::Bit(eng::Layers::Claim(CLOSE_UP_LAYER));
  // The stage opens on the room; the manager switches to the close-up when the painting starts.
  cam.cullingMask = sw.sceneGameLayer;
  return cam;
}

PaintChairUI& BuildUi(eng::Transform& root) {
  eng::GameObject& canvasGo = eng::GameObject::Create("PaintChairUI", &root);
  auto& canvas = canvasGo.AddComponent<eng::Canvas>();
  canvas.sortOrder = 10;
  canvas.SetAdaptive();
  auto& ui = canvasGo.AddComponent<PaintChairUI>();

  // The progress bar, under the level's heading.
  eng::Image& bar = UiKit::CreatePanel("progressSlider", canvasGo, UiKit::PANEL_DARK, 30.0f);
  UiKit::Place(bar.gameObject(), Vec2(0.5f, 1.0f), Vec2(0.0f, -400.0f), Vec2(720.0f, 64.0f),
               Vec2(0.5f, 1.0f));
  // The bar only shows progress, so it must not take touches meant for painting.
  bar.raycastTarget = false;
  eng::GameObject& fillArea = eng::CreateUiObject("FillArea", bar.gameObject());
  auto* area = fillArea.GetComponent<eng::RectTransform>();
  area->Stretch();
  // On a stretched rect this is relative to the parent: 8 units of inset on each side, leaving 704
  // x 48 inside the 720 x 64 bar.
  area->sizeDelta = Vec2(-16.0f, -16.0f);
  eng::Image& fill = UiKit::CreatePanel("Fill", fillArea, UiKit::GOLD, 24.0f);
  fill.raycastTarget = false;
  auto* fillRect = fill.gameObject().GetComponent<eng::RectTransform>();
  fillRect->Stretch();
  auto& slider = bar.gameObject().AddComponent<eng::Slider>();
  // The value is set by code alone; the player cannot drag it.
  slider.interactable = false;
  slider.fillRect = fillRect;
  eng::Text& text = UiKit::CreateText("progressText", bar.gameObject(), "0%", 46.0f);
  text.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  ui.progressSlider = &slider;
  ui.progressText = &text;

  // The colour bar just above the bottom of the safe area (which already leaves out the
  // banner's slot): the stage's two colours and the paid one.
  eng::GameObject& row = eng::CreateUiObject("buttonRoot", canvasGo);
  UiKit::Place(row, Vec2(0.5f, 0.0f), Vec2(0.0f, 40.0f), Vec2(900.0f, 220.0f), Vec2(0.5f, 0.0f));
  constexpr float SPACING = 250.0f;
  for (int i = 0; i < PaintChairDataSet::MAXCOLOR; ++i) {
    PaintColorButtonElement& e =
        PaintColorButtonElement::Build("ColorButton" + std::to_string(i), row);
    // Index 0 lands at -250 and index 1 at 0, which leaves +250 for the paid button. A larger
    // MAXCOLOR would run into that place.
    UiKit::Place(e.gameObject(), Vec2(0.5f), Vec2((static_cast<float>(i) - 1.0f) * SPACING, 0.0f),
                 Vec2(PaintColorButtonElement::SIZE));
    // Added in index order, the same order in which the stage lists its colours.
    ui.selectableElementList.emplace_back(&e);
  }
  PaintColorButtonElement& paid = PaintColorButtonElement::Build("AdColorButton", row, true);
  UiKit::Place(paid.gameObject(), Vec2(0.5f), Vec2(SPACING, 0.0f),
               Vec2(PaintColorButtonElement::SIZE));
  paid.SetColor(Color(0.95f, 0.25f, 0.6f, 1.0f));  // hot pink, the paid one
  ui.adMark = paid.adMark;
  ui.adElement = &paid;
  ui.buttonRoot = &row;
  return ui;
}

// Holds the room view for a moment, then glides the camera to the close-up, with position and
// rotation sharing the same key times so that they start and arrive together.
eng::Timeline& BuildIntro(eng::Transform& root, eng::GameObject& camera, eng::GameObject& game) {
  eng::GameObject& go = eng::GameObject::Create("IntroSequence", &root);
  auto& tl = go.AddComponent<eng::Timeline>();
  constexpr float HOLD = 0.7f;
  auto dolly = std::make_shared<eng::AnimationClip>("IntroCamera", INTRO_SECONDS);
  dolly->Position("")
      .Add(0.0f, SCENE_CAM_POS)
      .Add(HOLD, SCENE_CAM_POS)
      .Add(INTRO_SECONDS, PAINT_CAM_POS, eng::KeyEase::Smooth);
  dolly->Rotation("")
      .Add(0.0f, LookFrom(SCENE_CAM_POS, SCENE_CAM_LOOK))
      .Add(HOLD, LookFrom(SCENE_CAM_POS, SCENE_CAM_LOOK))
      .Add(INTRO_SECONDS, LookFrom(PAINT_CAM_POS, PAINT_CAM_LOOK), eng::KeyEase::Smooth);
  tl.AddClip(camera, dolly, 0.0f);
  // Sent as the camera arrives, so the room disappears from view only once the close-up is
  // reached. The stage stays in Prepare until this signal.
  tl.AddSignal(INTRO_SECONDS, game, "GoToPaint");
  tl.wrapMode = eng::TimelineWrap::None;
  // Starts by itself, unlike the prank sequence, which the manager plays.
  tl.playOnAwake = true;
  return tl;
}

// The yaw in degrees that turns a figure from its rest direction, +z, towards a point. Hence atan2
// takes x first: a target straight along +x gives 90, one along -z gives 180.
float YawTowards(const Vec3& from, const Vec3& to) {
  const Vec3 d = to - from;
  return std::atan2(d.x, d.z) * 180.0f / PI;
}

// Lays the prank out on one timeline: a camera clip, a path for the mover, and signals to the cast
// for poses and to the game for the paint and the win. The path moves the parent of the victims,
// so one clip serves whichever victim is shown.
eng::Timeline& BuildPrank(eng::Transform& root, eng::GameObject& camera, eng::GameObject& mover,
                          eng::GameObject& game, eng::GameObject& cast) {
  eng::GameObject& go = eng::GameObject::Create("PrankSequence", &root);
  auto& tl = go.AddComponent<eng::Timeline>();
  auto cam = std::make_shared<eng::AnimationClip>("PrankCamera", CAM_BACK);
  // Begins at the pose where the intro left the camera, so there is no jump when the sequence
  // starts.
  cam->Position("").Add(0.0f, PAINT_CAM_POS).Add(CAM_BACK, SCENE_CAM_POS, eng::KeyEase::Smooth);
  cam->Rotation("")
      .Add(0.0f, LookFrom(PAINT_CAM_POS, PAINT_CAM_LOOK))
      .Add(CAM_BACK, LookFrom(SCENE_CAM_POS, SCENE_CAM_LOOK), eng::KeyEase::Smooth);
  tl.AddClip(camera, cam, 0.0f);

  // In, round to face the camera, back onto the seat, up and aside, a look back at the seat of
  // the trousers, then round again, angry.
  const float walkYaw = YawTowards(VICTIM_START, VICTIM_FRONT);
  // Negative, so that the turns continue from the walk's yaw of about -105.8: reaching -180 takes
  // a turn of 74 degrees, whereas +180 would take 286. At -355 the victim faces almost straight
  // away from the camera, showing the trousers, and -200 turns most of the way back.
  constexpr float SEATED_YAW = -180.0f, AWAY_YAW = -355.0f, BACK_YAW = -200.0f;
  // Runs a second past the last key, leaving time for the angry pose.
  auto walk = std::make_shared<eng::AnimationClip>("VictimPath", ANGRY_AT + 1.0f);
  // A position repeated in two keys holds the victim still between them, as during the turn before
  // sitting and while seated. The walk covers about 3.74 m in 2.5 s, roughly 1.5 m/s.
  walk->Position("")
      .Add(0.0f, VICTIM_START)
      .Add(WALK_AT, VICTIM_START)
      .Add(WALK_END, VICTIM_FRONT)
      .Add(SIT_AT, VICTIM_FRONT)
      .Add(SIT_END, VICTIM_SEATED, eng::KeyEase::Smooth)
      .Add(STAND_AT, VICTIM_SEATED)
      .Add(STEP_END, VICTIM_ASIDE, eng::KeyEase::Smooth);
  // Keyed as angles and not as quaternions, so the turn follows the numbers and its direction
  // stays as written. The seated yaw is held until STEP_END, so the victim steps aside still
  // facing the camera.
  walk->EulerRotation("")
      .Add(0.0f, Vec3(0, walkYaw, 0))
      .Add(WALK_END, Vec3(0, walkYaw, 0))
      .Add(TURN_END, Vec3(0, SEATED_YAW, 0), eng::KeyEase::Smooth)
      .Add(STEP_END, Vec3(0, SEATED_YAW, 0))
      .Add(TURN_AWAY_END, Vec3(0, AWAY_YAW, 0), eng::KeyEase::Smooth)
      .Add(TURN_BACK_AT, Vec3(0, AWAY_YAW, 0))
      .Add(ANGRY_AT, Vec3(0, BACK_YAW, 0), eng::KeyEase::Smooth);
  tl.AddClip(mover, walk, 0.0f);
  // The signal times reuse the path's key times, which keeps the poses in step with the movement;
  // change the constants, not one side alone.
  tl.AddSignal(WALK_AT, cast, "VictimWalk");
  tl.AddSignal(WALK_END, cast, "VictimStop");
  tl.AddSignal(SIT_AT, cast, "VictimSit");
  tl.AddSignal(PANT_AT, game, "PaintThePant");
  tl.AddSignal(STAND_AT, cast, "VictimStand");
  tl.AddSignal(SURPRISED_AT, cast, "VictimSurprised");
  tl.AddSignal(WIN_AT, game, "WinGame");
  tl.AddSignal(ANGRY_AT, cast, "VictimAngry");
  tl.wrapMode = eng::TimelineWrap::None;
  return tl;
}
}  // namespace

eng::GameObject& BuildPaintChairTemplate() {
  eng::GameObject& root = eng::GameObject::Create("PaintChairStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<PaintChairGameManager>();

  eng::Camera& cam = BuildCamera(r);
  game.camera = cam.gameObject().GetComponent<PaintChairCam>();
  BuildRoom(r);
  BuildDropCloth(r);
  eng::GameObject& stand = BuildStand(r);
  auto& spin = stand.AddComponent<SelfRotate>();
  // Only the y component is set, so the stand turns about its upright axis.
  spin.rotationAxis = Vec3(0.0f, STAND_SPEED, 0.0f);
  game.chairRoot = &spin;

  eng::MeshRenderer* tip = nullptr;
  eng::GameObject& brush = BuildBrush(r, tip);
  auto& painter = root.AddComponent<ChairPainter>();
  painter.cam = &cam;
  painter.target = &brush.transform();
  painter.brushTip = tip;
  painter.brush.hardness = 0.7f;
  game.painter = &painter;

  eng::GameObject& mover = eng::GameObject::Create("VictimMover", &r);
  // Starts where the path's first key is, out of view beyond the side wall.
  mover.transform().SetLocalPosition(VICTIM_START);
  eng::GameObject& targets = eng::GameObject::Create("Targets", &r);
  // The victims all hang under the one mover, in the order of VICTIMS, which is also the order of
  // the seats.
  const std::vector<Character> victims = BuildCast(mover.transform(), "Victim", VICTIMS);
  for (int i = 0; i < SEAT_COUNT; ++i) {
    eng::GameObject& tgo =
        eng::GameObject::Create("Target" + std::to_string(i), &targets.transform());
    auto& target = tgo.AddComponent<PaintChairTarget>();
    // The seat is a child of the stand, so it turns with it, while its target object sits in a
    // separate group. This is why the target keeps references to the seat and the victim and
    // switches them itself.
    Seat seat = BuildSeat(i, stand.transform());
    seat.root->transform().SetLocalPosition(Vec3(0, PLATE_HEIGHT, 0));
    target.seat = seat.root;
    target.seatTop = seat.top;
    const Character& v = victims[static_cast<size_t>(i)];
    // Keeps the victims out of the close-up, where they would otherwise be drawn as well.
    SetLayerRecursively(*v.root, eng::Layers::Claim(SCENE_LAYER));
    target.victim = v.root;
    target.victimAnim = v.animator;
    target.victimPaint = PaintableTrousers(v);
    target.paintUV = PANT_UVS;
    // Texels per metre round the sphere: 128 / 0.628 is about 204. It lets a size in metres be
    // turned into texels on the trousers.
    target.victimTexelsPerUnit = PANTS_U / (2.0f * PI * BUTT_RADIUS);
    // Comes after the seat and victim are assigned, since it switches those too. The pair stays
    // hidden until Init picks one.
    target.SetShown(false);
    game._targets.emplace_back(&target);
  }

  eng::GameObject& castGo = eng::GameObject::Create("Cast", &r);
  // The cast is given the game and not a victim, because the target is known only once a stage is
  // initialised.
  castGo.AddComponent<PaintChairCast>().game = &game;
  game.inGameUI = &BuildUi(r);
  // The timelines come last, as they bind to the camera, the mover, the root and the cast created
  // above.
  game.introTimeline = &BuildIntro(r, cam.gameObject(), root);
  game.prankTimeline = &BuildPrank(r, cam.gameObject(), mover, root, castGo);
  return root;
}

}  // namespace mischief::paintchair
