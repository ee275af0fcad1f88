/*
 * Builds the whole stage as one object tree: camera, house, fogged window, the person behind it,
 * peephole, things stuck on the glass, tool, dragger and UI. The window's surroundings are placed
 * from the GLASS_ constants, and the builders hand back the components that
 * BuildWindowCleanTemplate wires into the game manager. The order counts: the peephole and the
 * tool need the fog, and the dragger and the hint need the camera. A smaller z is nearer the
 * viewer, so the tool and the stuck things sit before GLASS_Z and the room behind it.
 */
#include "game/minigames/windowclean/WindowCleanTemplate.h"

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Camera.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/content/VectorPainter.h"
#include "game/core/UiKit.h"
#include "game/minigames/windowclean/WindowCleanGameManager.h"
#include "game/toolkit/CameraFitWidth.h"

namespace mischief::windowclean {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace S2 = Shapes2D;

const Vec3 CAM_POS{0.0f, 1.9f, -4.6f};
const Vec3 CAM_LOOK{0.0f, 1.9f, 0.0f};
// Shared by the tool and the plane it is dragged in; at 0.08 it passes in front of the stuck
// things, which stand 0.03 from the glass.
constexpr float TOOL_Z = GLASS_Z - 0.08f;
constexpr float ROOM_DEPTH = 2.6f;
const Color FRAME{0.96f, 0.96f, 0.94f, 1.0f};
const Color BRICK{0.72f, 0.36f, 0.28f, 1.0f};
constexpr int ICON = 128;

void BuildHouse(eng::Transform& root) {
  eng::GameObject& go = eng::GameObject::Create("House", &root);
  eng::Transform& t = go.transform();
  const float x0 = GLASS_X, x1 = GLASS_X + GLASS_W, y0 = GLASS_Y, y1 = GLASS_Y + GLASS_H;
  // FAR is a side wall's width: its centre is shifted by half of that, 1.5, so its inner face
  // meets the glass edge.
  constexpr float WALL_T = 0.2f, FAR = 3.0f;
  // The front wall round the window's hole, and the frame.
  AddPart(t, "WallLeft", Shapes::Box(Vec3(FAR, 6.0f, WALL_T)), BRICK,
          {Vec3(x0 - FAR * 0.5f, 3.0f, GLASS_Z + WALL_T * 0.5f)});
  AddPart(t, "WallRight", Shapes::Box(Vec3(FAR, 6.0f, WALL_T)), BRICK,
          {Vec3(x1 + FAR * 0.5f, 3.0f, GLASS_Z + WALL_T * 0.5f)});
  // The x of 0 fits the hole only while the glass is centred, that is while GLASS_X is -GLASS_W /
  // 2.
  AddPart(t, "WallBelow", Shapes::Box(Vec3(GLASS_W, y0, WALL_T)), BRICK,
          {Vec3(0, y0 * 0.5f, GLASS_Z + WALL_T * 0.5f)});
  AddPart(t, "WallAbove", Shapes::Box(Vec3(GLASS_W, 6.0f - y1, WALL_T)), BRICK,
          {Vec3(0, (6.0f + y1) * 0.5f, GLASS_Z + WALL_T * 0.5f)});
  constexpr float F = 0.08f;
  // The extra F on each piece makes sides and bars overlap in the corners, so no notch is left.
  for (float x : {x0, x1})
    AddPart(t, "FrameSide", Shapes::Box(Vec3(F, GLASS_H + F, 0.1f)), FRAME,
            {Vec3(x, (y0 + y1) * 0.5f, GLASS_Z - 0.02f)});
  for (float y : {y0, y1})
    AddPart(t, "FrameBar", Shapes::Box(Vec3(GLASS_W + F, F, 0.1f)), FRAME,
            {Vec3(0, y, GLASS_Z - 0.02f)});
  AddPart(t, "Sill", Shapes::Box(Vec3(GLASS_W + 0.3f, 0.08f, 0.3f)), FRAME,
          {Vec3(0, y0 - 0.04f, GLASS_Z - 0.12f)});
  AddPart(t, "Pavement", Shapes::Box(Vec3(10.0f, 0.1f, 6.0f)), Palette::FLOOR_TILE,
          {Vec3(0, -0.05f, -3.0f)});
  // The room behind: floor, back wall, a lamp and a picture.
  AddPart(t, "RoomFloor", Shapes::Box(Vec3(GLASS_W + 2.0f, 0.05f, ROOM_DEPTH)), Palette::FLOOR_WOOD,
          {Vec3(0, y0 - 0.3f, GLASS_Z + ROOM_DEPTH * 0.5f)});
  AddPart(t, "RoomBack", Shapes::Box(Vec3(GLASS_W + 2.0f, 4.0f, 0.1f)), Palette::WALL_CREAM,
          {Vec3(0, 2.0f, GLASS_Z + ROOM_DEPTH)});
  // 0.07 is half the wall's 0.1 plus half the picture's 0.04, so the picture's back just touches
  // the wall.
  AddPart(t, "RoomPicture", Shapes::Box(Vec3(0.7f, 0.5f, 0.04f)), Palette::SKY_DEEP,
          {Vec3(0.5f, 2.4f, GLASS_Z + ROOM_DEPTH - 0.07f)});
  AddPart(t, "RoomShelf", Shapes::RoundedBox(Vec3(0.8f, 1.2f, 0.35f), 0.03f), Palette::WOOD,
          {Vec3(-0.7f, y0 + 0.3f, GLASS_Z + ROOM_DEPTH - 0.25f)});
}

CloudyWindow& BuildFog(eng::Transform& root) {
  eng::GameObject& go = eng::GameObject::Create("CloudyWindow", &root);
  // The object stands at the glass's centre, as the quad hangs on it, while positionOffset is the
  // lower left corner; both describe the same rectangle and have to change together.
  go.transform().SetPosition(Vec3(GLASS_X + GLASS_W * 0.5f, GLASS_Y + GLASS_H * 0.5f, GLASS_Z));
  auto& fog = go.AddComponent<CloudyWindow>();
  fog.positionOffset = Vec2(GLASS_X, GLASS_Y);
  fog.size = Vec2(GLASS_W, GLASS_H);
  fog.material = eng::Material::Create(eng::Shaders::UNLIT);
  fog.material->renderQueue = eng::RenderQueue::TRANSPARENT;
  // Needs size and material set first, since the mask is made for that size and shown through that
  // material.
  fog.Build();
  AddPart(go.transform(), "Fog", eng::Primitives::Quad(GLASS_W, GLASS_H), fog.material);
  return fog;
}

WindowCleanTarget& BuildPerson(eng::Transform& root) {
  const CharacterLook look{.skin = Palette::SKIN_LIGHT,
                           .hair = Palette::HAIR_BLACK,
                           .shirt = Palette::CLOTH_GREEN,
                           .pants = Palette::CLOTH_CHARCOAL,
                           .hairStyle = HairStyle::Short};
  // The room floor's top is at GLASS_Y - 0.3 + 0.025 = GLASS_Y - 0.275, so the person's root is
  // within 5 mm of it; move the two together.
  const float floorY = GLASS_Y - 0.28f, z = GLASS_Z + 1.1f;
  eng::GameObject& points = eng::GameObject::Create("WalkPoints", &root);
  // The points hang under the stage and not under the person, or they would move along with the
  // walk.
  eng::GameObject& p1 = eng::GameObject::Create("walkPoint1", &points.transform());
  p1.transform().SetPosition(Vec3(GLASS_X + 0.4f, floorY, z));
  eng::GameObject& p2 = eng::GameObject::Create("walkPoint2", &points.transform());
  p2.transform().SetPosition(Vec3(GLASS_X + GLASS_W - 0.4f, floorY, z));
  Character ch = CharacterBuilder(look).Build("Person", &root);
  ch.root->transform().SetPosition(Vec3(0.0f, floorY, z));
  auto& person = ch.root->AddComponent<WindowCleanTarget>();
  person.walkPoint1 = &p1.transform();
  person.walkPoint2 = &p2.transform();
  person.anim = ch.animator;
  person.face = ch.face;
  return person;
}

// The cleaning tool: a squeegee held flat to the glass, its blade across.
Draggable& BuildCleaner(eng::Transform& root, CloudyWindow& fog) {
  eng::GameObject& go = eng::GameObject::Create("Cleaner", &root);
  go.transform().SetPosition(Vec3(0.0f, GLASS_Y + 0.5f, TOOL_Z));
  eng::Transform& t = go.transform();
  AddPart(t, "Blade", Shapes::RoundedBox(Vec3(0.9f, 0.07f, 0.05f), 0.02f), Palette::CLOTH_YELLOW);
  AddPart(t, "Rubber", Shapes::Box(Vec3(0.92f, 0.025f, 0.02f)), Palette::CLOTH_CHARCOAL,
          {Vec3(0.0f, 0.045f, 0.0f)});
  AddPart(t, "Handle", Shapes::Cylinder(0.03f, 0.55f, 10), Palette::CLOTH_BLUE,
          {Vec3(0.0f, -0.3f, -0.05f)});
  auto& draggable = go.AddComponent<Draggable>();
  // It sits on the tool's own object because it cuts where its transform is. With the default
  // radius of 0.6 the outline is 1.2 m wide, somewhat more than the 0.92 m rubber.
  auto& clip = go.AddComponent<RuntimeCircleClipperWindow>();
  clip.terrain = &fog;
  return draggable;
}

std::shared_ptr<eng::Texture> StickerPicture(const Color& c, bool leaf) {
  VectorPainter p(ICON);
  if (leaf) {
    p.Fill(S2::Ellipse(Vec2(0.5f), Vec2(0.22f, 0.38f)), c);
    // The stroke ends at 0.9, just past the leaf's edge at 0.5 + 0.38 = 0.88, which leaves a bit
    // of stem.
    p.Fill(S2::Stroke({Vec2(0.5f, 0.15f), Vec2(0.5f, 0.9f)}, 0.04f), Color(0.3f, 0.2f, 0.1f, 1));
  } else {
    p.Fill(S2::Circle(Vec2(0.5f), 0.36f), c);
    p.Fill(S2::Circle(Vec2(0.38f, 0.4f), 0.08f), Color(1, 1, 1, 0.8f));
  }
  return p.texture();
}

SelectableElement& BuildObstacle(eng::Transform& root, const std::string& name, const Vec3& at,
                                 const Color& c, bool leaf, bool paid) {
  eng::GameObject& go = eng::GameObject::Create(name, &root);
  go.transform().SetPosition(at);
  // The z scale of 0.15 presses either sphere nearly flat to the glass.
  if (leaf)
    AddPart(go.transform(), "Leaf", Shapes::Sphere(0.14f, 12, 8), c,
            {Vec3(0), Vec3(0, 0, 30), Vec3(0.6f, 1.0f, 0.15f)});
  else
    AddPart(go.transform(), "Splat", Shapes::Sphere(0.16f, 14, 8), c,
            {Vec3(0), Vec3(0), Vec3(1.0f, 0.8f, 0.15f)});
  auto& item = go.AddComponent<SelectableElement>();
  // The same colour and leaf flag go to the picture, so the menu shows what is on the glass.
  item.thumnail.texture = StickerPicture(c, leaf);
  item.isRewardedAds = paid;
  return item;
}

eng::Camera& BuildCamera(eng::Transform& root) {
  eng::GameObject& go = eng::GameObject::Create("WindowCleanCamera", &root);
  go.transform().SetPosition(CAM_POS);
  go.transform().SetRotation(eng::LookRotation(CAM_LOOK - CAM_POS));
  auto& cam = go.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  cam.fieldOfView = 50.0f;
  cam.nearClipPlane = 0.1f;
  cam.farClipPlane = 40.0f;
  cam.backgroundColor = Palette::SKY;
  // Copied after cam.fieldOfView is set, so both hold 50.
  go.AddComponent<CameraFitWidth>().fieldOfView = cam.fieldOfView;
  return cam;
}
}  // namespace

eng::GameObject& BuildWindowCleanTemplate() {
  eng::GameObject& root = eng::GameObject::Create("WindowCleanStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<WindowCleanGameManager>();
  eng::Camera& cam = BuildCamera(r);
  game.cam = &cam;
  BuildHouse(r);
  CloudyWindow& fog = BuildFog(r);
  game.cloudyWindow = &fog;
  game.target = &BuildPerson(r);

  // A peephole the fog starts with, low in a corner: something moves in there.
  eng::GameObject& hole = eng::GameObject::Create("Peephole", &r);
  // In terrain space the centre is (GLASS_W - 0.35, 1.2), so a radius of 0.18 stays 0.17 m clear
  // of the side; z plays no part.
  hole.transform().SetPosition(Vec3(GLASS_X + GLASS_W - 0.35f, GLASS_Y + 1.2f, GLASS_Z));
  auto& peep = hole.AddComponent<WindowCircleClipper>();
  peep.terrain = &fog;
  peep.diameter = 0.36f;
  // Without this the cut just below would still use the radius of 0.6.
  peep.radius = peep.diameter * 0.5f;
  peep.InitCircleClipper();

  eng::GameObject& stuck = eng::GameObject::Create("Obstacles", &r);
  const float zs = GLASS_Z - 0.03f;
  game.obstacles = {
      &BuildObstacle(stuck.transform(), "Leaf", Vec3(-0.6f, 2.8f, zs), Palette::LEAF, true, false),
      &BuildObstacle(stuck.transform(), "Splat", Vec3(0.55f, 2.1f, zs), Palette::CLOTH_PURPLE,
                     false, false),
      &BuildObstacle(stuck.transform(), "Gum", Vec3(-0.3f, 1.5f, zs), Palette::CLOTH_PINK, false,
                     true)};

  Draggable& cleaner = BuildCleaner(r, fog);
  game.cleaner = &cleaner;
  game.clipper = cleaner.gameObject().GetComponent<RuntimeCircleClipperWindow>();
  eng::GameObject& draggerGo = eng::GameObject::Create("drager", &r);
  // The target is not set here: the game manager's Awake passes the cleaner.
  auto& dragger = draggerGo.AddComponent<SimpleDragger>();
  dragger.cam = &cam;
  dragger.planePoint = Vec3(0.0f, 0.0f, TOOL_Z);
  dragger.planeNormal = Vec3(0.0f, 0.0f, 1.0f);
  game.drager = &dragger;

  game.gameUI = &WashingGameUI::Create(root, false);
  eng::GameObject& tutorial = UiKit::CreateCanvas("WindowCleanTutorial", 8);
  tutorial.transform().SetParent(&r, false);
  game.tutorial = &tutorial;
  game.tutorialHint = &FingerHint::Create(UiKit::CreateFullScreen("HintArea", tutorial), cam);
  return root;
}

}  // namespace mischief::windowclean
