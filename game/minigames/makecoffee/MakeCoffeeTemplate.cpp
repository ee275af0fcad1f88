/*
 * Builds the make-coffee scene in code and stores its parts in the manager's fields, so that the
 * manager and the level code reach them without searching by name. The order matters: the manager
 * comes first because the helpers write into it, its camera positions must be set before the
 * camera is built, and the camera and the ground must exist before the cutter and the finger hint
 * that take them. The "Level" object is left empty here and is filled for each level by
 * LayOutLevel.
 */
#include "game/minigames/makecoffee/MakeCoffeeTemplate.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/MetaballRenderer.h"
#include "engine/scene/Camera.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/core/UiKit.h"
#include "game/minigames/makecoffee/MakeCoffeeGameManger.h"
#include "game/minigames/makecoffee/MakeCoffeeLevel.h"

namespace mischief::makecoffee {

namespace {
using eng::Color;
using eng::Vec3;

// The view is 18.4 units high; at 9:16 that makes it 10.35 wide, enough for the ground's 8 units
// and the two side walls of 0.5.
constexpr float VIEW_HALF_HEIGHT = 9.2f;
constexpr float VIEW_ASPECT = 9.0f / 16.0f;
constexpr float CAMERA_Z = -10.0f;
constexpr float WALL = 0.5f;

struct LiquidLook {
  const char* name;
  Color color;
  bool custom;  // big chunky drops of its own, fewer and smaller
};
// The menu list is filled in this order, so a row's position here is its index in liquidDatas.
const LiquidLook LIQUIDS[] = {
    {"Coffee", Palette::COFFEE, false},
    {"Milk", Color(0.97f, 0.96f, 0.92f, 1), false},
    {"Tea", Color(0.8f, 0.45f, 0.12f, 1), false},
    {"Cocoa", Color(0.45f, 0.26f, 0.16f, 1), true},
};

std::shared_ptr<eng::Material> Flat(const Color& c) {
  auto m = eng::Material::Create(eng::Shaders::UNLIT);
  m->SetColor(c);
  return m;
}

// A box that is drawn and collides at the same width and height; the depth of 0.6 is for the eye,
// as the collider is flat.
eng::GameObject& Solid(eng::Transform& root, const char* name, eng::Vec2 center, eng::Vec2 size,
                       const Color& c) {
  eng::GameObject& go = eng::GameObject::Create(name, &root);
  go.transform().SetLocalPosition(Vec3(center, 0.0f));
  AddPart(go.transform(), "Mesh", Shapes::Box(Vec3(size, 0.6f)), Flat(c));
  go.AddComponent<eng::BoxCollider2D>().SetSize(size);
  return go;
}

// The cup: two walls and a floor that hold the drops, a trigger inside that counts them into
// the liquid, and the handle.
eng::Transform& BuildCup(eng::Transform& root, MakeCoffeeGameManger& game) {
  eng::GameObject& go = eng::GameObject::Create("Cup", &root);
  eng::Transform& t = go.transform();
  // The cup's origin is the middle of its underside and its parts are children measured up from
  // there, so moving this one transform carries walls, liquid and trigger along.
  t.SetLocalPosition(Vec3(0.0f, CUP_BOTTOM, 0.0f));
  constexpr float W = 0.18f;
  const Color cup = Palette::CERAMIC, band = Palette::CLOTH_RED;
  // Each wall's centre is drawn in by half its thickness, so the outer faces lie at -0.8 and 0.8
  // and the room between the walls is 1.6 - 0.36 = 1.24.
  Solid(t, "WallL", {-CUP_HALF_WIDTH + 0.5f * W, 0.5f * CUP_HEIGHT}, {W, CUP_HEIGHT}, cup);
  Solid(t, "WallR", {CUP_HALF_WIDTH - 0.5f * W, 0.5f * CUP_HEIGHT}, {W, CUP_HEIGHT}, cup);
  Solid(t, "Floor", {0.0f, 0.5f * W}, {2.0f * CUP_HALF_WIDTH, W}, cup);
  AddPart(t, "Band", Shapes::Box(Vec3(2.0f * CUP_HALF_WIDTH + 0.02f, 0.2f, 0.62f)), Flat(band),
          {Vec3(0.0f, 0.62f * CUP_HEIGHT, -0.01f)});
  AddPart(t, "Handle", Shapes::Torus(0.38f, 0.09f, 16, 6), Flat(cup),
          {Vec3(CUP_HALF_WIDTH + 0.2f, 0.55f * CUP_HEIGHT, 0.0f), Vec3(90.0f, 0.0f, 0.0f)});
  // The liquid inside, filling as drops arrive.
  eng::MeshRenderer& inside = AddPart(
      t, "Coffee", Shapes::Box(Vec3(2.0f * CUP_HALF_WIDTH - 2.0f * W, CUP_HEIGHT - W, 0.5f)),
      Liquid::NewMaterial(Palette::COFFEE), {Vec3(0.0f, 0.5f * (CUP_HEIGHT + W), 0.05f)});
  auto& liquid = inside.gameObject().AddComponent<LiquidCoffee>();
  auto& zone = inside.gameObject().AddComponent<eng::BoxCollider2D>();
  // The same size as the liquid's box, 1.24 by 1.32. Centred at 0.84 above the cup's underside, it
  // reaches from the floor's top at 0.18 to the rim at 1.5.
  zone.SetSize(eng::Vec2(2.0f * CUP_HALF_WIDTH - 2.0f * W, CUP_HEIGHT - W));
  zone.SetTrigger(true);
  game.theLiquid = &liquid;
  return t;
}

eng::Camera& BuildCamera(eng::Transform& root, MakeCoffeeGameManger& game) {
  eng::GameObject& go = eng::GameObject::Create("MakeCoffeeCamera", &root);
  // Starts at the middle one of the three positions, so posOfCamera must already be filled when
  // this runs.
  go.transform().SetPosition(game.posOfCamera[1]);
  auto& cam = go.AddComponent<eng::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = VIEW_HALF_HEIGHT;
  cam.minAspect = VIEW_ASPECT;
  cam.depth = 2.0f;
  cam.nearClipPlane = 0.1f;
  cam.farClipPlane = 40.0f;
  cam.backgroundColor = Palette::WALL_CREAM;
  auto& metaballs = go.AddComponent<eng::MetaballRenderer>();
  // That is 9.7; counted from a camera at z -10 it lands on z -0.3, the front face of the 0.6 deep
  // solids.
  metaballs.planeDistance = -CAMERA_Z - 0.3f;
  metaballs.fluidColor = Palette::COFFEE;
  game.mainCamera = &go;
  return cam;
}
}  // namespace

eng::GameObject& BuildMakeCoffeeTemplate() {
  eng::GameObject& root = eng::GameObject::Create("MakeCoffeeStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<MakeCoffeeGameManger>();
  // The positions differ in height alone, so going from one to another slides the view straight up
  // or down.
  game.posOfCamera = {Vec3(0.0f, 5.8f, CAMERA_Z), Vec3(0.0f, 4.9f, CAMERA_Z),
                      Vec3(0.0f, 3.9f, CAMERA_Z)};
  eng::Camera& cam = BuildCamera(r, game);

  // The kitchen wall behind, the walls at the sides and the counter under the cup.
  AddPart(r, "Backdrop", Shapes::Box(Vec3(30.0f, 40.0f, 0.1f)), Flat(Palette::WALL_PEACH),
          {Vec3(0.0f, 4.0f, 3.0f)});
  AddPart(r, "Tiles", Shapes::Box(Vec3(30.0f, 2.4f, 0.1f)), Flat(Palette::FLOOR_TILE),
          {Vec3(0.0f, CUP_BOTTOM + 0.6f, 2.9f)});
  // 10.5 + 4 + 2.2 = 16.7: the side walls start level with the cup's underside and end 4 units
  // above the emitters, so the stream is enclosed all the way down.
  const float wallH = EMITTER_Y + 4.0f - CUP_BOTTOM;
  // Shifted outward by half its thickness, so the inner face lies exactly on the ground's edge and
  // leaves no gap for drops.
  Solid(r, "WallL", {-HALF_WIDTH - 0.5f * WALL, CUP_BOTTOM + 0.5f * wallH}, {WALL, wallH},
        Palette::WOOD);
  Solid(r, "WallR", {HALF_WIDTH + 0.5f * WALL, CUP_BOTTOM + 0.5f * wallH}, {WALL, wallH},
        Palette::WOOD);
  // One unit high and centred half a unit below CUP_BOTTOM, which puts its top right under the
  // cup.
  Solid(r, "Counter", {0.0f, CUP_BOTTOM - 0.5f}, {2.0f * HALF_WIDTH + 2.0f * WALL, 1.0f},
        Palette::WOOD_LIGHT);
  // The cupboard under the counter, for when the camera follows the liquid down.
  AddPart(r, "Cupboard", Shapes::Box(Vec3(30.0f, 14.0f, 0.2f)), Flat(Palette::WOOD),
          {Vec3(0.0f, CUP_BOTTOM - 8.0f, 1.0f)});
  for (float x : {-2.2f, 2.2f})
    AddPart(r, "Door", Shapes::Box(Vec3(3.8f, 5.0f, 0.1f)), Flat(Palette::WOOD_LIGHT),
            {Vec3(x, CUP_BOTTOM - 4.0f, 0.8f)});

  eng::GameObject& groundGo = eng::GameObject::Create("Ground", &r);
  // The ground is placed by its lower left corner, not its centre: from (-4, 1.5) its size of 8 by
  // 7 reaches (4, 8.5).
  groundGo.transform().SetLocalPosition(Vec3(-HALF_WIDTH, GROUND_BOTTOM, 0.0f));
  auto& ground = groundGo.AddComponent<eng::DestructibleGround>();
  ground.size = eng::Vec2(2.0f * HALF_WIDTH, GROUND_TOP - GROUND_BOTTOM);
  ground.blockSize = 0.5f;
  ground.material = Flat(Palette::DIRT);
  ground.material->doubleSided = true;
  game.destructible = &ground;

  game.cup = &BuildCup(r, game);
  eng::GameObject& drops = eng::GameObject::Create("Drops", &r);
  game.mainCoffeeWaterContainer = &drops.transform();
  game.levelRoot = &eng::GameObject::Create("Level", &r).transform();

  eng::GameObject& liquids = eng::GameObject::Create("Liquids", &r);
  for (const LiquidLook& l : LIQUIDS) {
    eng::GameObject& go = eng::GameObject::Create(l.name, &liquids.transform());
    auto& item = go.AddComponent<MakeCoffeeLiquidType>();
    item.liquidColor = l.color;
    item.thumnailColor = l.color;
    // The other liquids leave customPrefab unset and so keep the emitters' own drops.
    if (l.custom)
      item.customPrefab = MakeDropTemplate("MakeCoffee/Chunk", 2.0f * DROP_RADIUS, l.color, 2.4f);
    game.liquidDatas.emplace_back(&item);
  }
  game.gameUI = &DefaultSelectMenuGameUI::Create(root);

  eng::GameObject& cutterGo = eng::GameObject::Create("Cutter", &r);
  auto& cutter = cutterGo.AddComponent<GroundCutter>();
  cutter.cam = &cam;
  cutter.ground = &ground;
  cutter.radius = CUT_RADIUS;
  game.cutter = &cutter;

  eng::GameObject& tutorial = UiKit::CreateCanvas("MakeCoffeeTutorial", 8);
  // The canvas is created on its own, so it has to be hung under the root to belong to the
  // template.
  tutorial.transform().SetParent(&r, false);
  game._tutorialCanvas = &tutorial;
  game.tutorialHint = &FingerHint::Create(UiKit::CreateFullScreen("HintArea", tutorial), cam);
  return root;
}

}  // namespace mischief::makecoffee
