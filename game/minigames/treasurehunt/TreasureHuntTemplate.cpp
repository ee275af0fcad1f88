/*
 * Assembles the treasure-hunt stage in code and wires its parts together by pointers. Two layers
 * carry the idea: hidden things are on one that the stage camera leaves out, and the glass is on
 * another that the lens camera leaves out. The lens camera draws into a texture that the lens disc
 * shows, so a hidden thing appears there and not in the room around it. The stage camera is built
 * before the glass, the dragger and the hint, because they take a reference to it.
 */
#include "game/minigames/treasurehunt/TreasureHuntTemplate.h"

#include <cmath>
#include <numbers>

#include "engine/fx/ParticlePresets.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/core/UiKit.h"
#include "game/minigames/treasurehunt/TreasureHuntGameManager.h"
#include "game/minigames/treasurehunt/TreasureHuntTargets.h"
#include "game/toolkit/CameraFitWidth.h"
#include "game/toolkit/SetLayerRecursively.h"

namespace mischief::treasurehunt {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;
constexpr float PI = std::numbers::pi_v<float>;
// Shared by the disc, the rim and the Loupe's lensRadius, so the drawn lens and the radius the
// Loupe works with agree.
constexpr float LENS_RADIUS = 0.11f;
constexpr int LENS_TEXELS = 256;
constexpr const char* FOUND_EFFECT = "TreasureHunt/Found";
constexpr const char* GLASS_LAYER = "Loupe";

// The lens: a disc in the glass's xy plane facing -z (the camera), uv across it as the lens
// camera's image.
std::shared_ptr<eng::Mesh> LensDisc(float r) {
  // The key leaves the radius out, so it suits only callers that pass the same radius, as
  // BuildGlass does.
  return CachedMesh("treasurehunt:lens", [r] {
    eng::MeshBuilder b;
    constexpr int SEG = 40;
    const uint32_t c = b.AddVertex(Vec3(0.0f), Vec3(0, 0, -1), Vec2(0.5f));
    // 41 rim vertices for 40 segments: the last repeats the first one's place, so the closing
    // triangle needs no wrap-around index (for i = 39 it takes c + 40 and c + 41).
    for (int i = 0; i <= SEG; ++i) {
      const float a = 2.0f * PI * static_cast<float>(i) / SEG;
      const float x = std::cos(a), y = std::sin(a);
      // u runs against x and v with y: the vertex at x = r gets u = 0, the one at x = -r gets u =
      // 1, and the top one gets v = 1.
      b.AddVertex(Vec3(r * x, r * y, 0.0f), Vec3(0, 0, -1), Vec2(0.5f - 0.5f * x, 0.5f + 0.5f * y));
    }
    for (int i = 0; i < SEG; ++i)
      b.AddTriangle(c, c + 1 + static_cast<uint32_t>(i), c + 2 + static_cast<uint32_t>(i));
    return b.Build("Lens");
  });
}

// Builder behind the FOUND_EFFECT resource. Its delayed Destroy matches
// TreasureItem::FOUND_SECONDS, both 1.5 seconds.
eng::GameObject& BuildFoundEffect() {
  eng::GameObject& go = eng::GameObject::Create("Found");
  auto& ps = eng::AddParticlePreset(go, eng::ParticlePreset::StarsPop, true);
  ps.looping = false;
  eng::Destroy(go, 1.5f);
  return go;
}

void BuildRoom(eng::Transform& root) {
  eng::GameObject& go = eng::GameObject::Create("Room", &root);
  eng::Transform& t = go.transform();
  eng::GameObject& room =
      Props::Room(&t, 6.0f, 5.0f, 3.2f, Palette::WALL_MINT, Palette::FLOOR_WOOD);
  room.transform().SetLocalPosition(Vec3(0.0f, 0.0f, 1.0f));
  Props::Lamp(&t).transform().SetLocalPosition(Vec3(-1.5f, 0.0f, -1.0f));
  Props::Table(&t, 1.0f, 0.6f, 0.7f).transform().SetLocalPosition(Vec3(1.6f, 0.0f, -0.9f));
  AddPart(t, "Rug", Shapes::Cylinder(1.2f, 0.01f, 32), Palette::CLOTH_RED,
          {Vec3(0, 0.005f, 0.3f), Vec3(0), Vec3(1.0f, 1.0f, 0.6f)});
  AddPart(t, "Frame", Shapes::Box(Vec3(0.9f, 0.7f, 0.05f)), Palette::WOOD_DARK,
          {Vec3(-0.9f, 1.9f, -1.46f)});
  // 0.01 thicker than the frame about the same centre, so it stands out by 0.005 and the two faces
  // don't flicker against each other.
  AddPart(t, "Art", Shapes::Box(Vec3(0.78f, 0.58f, 0.06f)), Palette::SKY,
          {Vec3(-0.9f, 1.9f, -1.46f)});
}

// The glass: a lens (the lens camera's view), a rim and a handle down to the right.
Loupe& BuildGlass(eng::Transform& root, eng::Camera& view, int glassLayer, int treasureLayer) {
  eng::GameObject& go = eng::GameObject::Create("Loupe", &root);
  go.transform().SetPosition(GLASS_REST);
  auto target = eng::RenderTexture::Create(LENS_TEXELS, LENS_TEXELS);
  auto lensMat = eng::Material::Create(eng::Shaders::UNLIT);
  lensMat->SetMainTexture(target->texture());
  AddPart(go.transform(), "Lens", LensDisc(LENS_RADIUS), lensMat);
  // The ring's inner edge is at 0.122 - 0.014 = 0.108, just inside the lens's 0.11, so no gap
  // shows. The turn about x stands the ring in the lens's plane.
  AddPart(go.transform(), "Rim", Shapes::Torus(LENS_RADIUS + 0.012f, 0.014f, 40, 8),
          Palette::CLOTH_CHARCOAL, {Vec3(0), Vec3(90, 0, 0)});
  // Seen from the camera (which the glass faces), local +x is screen right.
  AddPart(go.transform(), "Neck", Shapes::Cylinder(0.016f, 0.06f, 10), Palette::METAL,
          {Vec3(0.1f, -0.1f, 0), Vec3(0, 0, 45)});
  // Neck and handle lie on one diagonal, their centres about 0.14 and 0.25 from the lens's, near
  // enough for their ends to overlap.
  AddPart(go.transform(), "Handle", Shapes::Capsule(0.022f, 0.2f, 12), Palette::WOOD_DARK,
          {Vec3(0.18f, -0.18f, 0), Vec3(0, 0, 45)});
  eng::GameObject& detect = eng::GameObject::Create("DetectPoint", &go.transform());
  auto& loupe = go.AddComponent<Loupe>();
  loupe.detectPoint = &detect.transform();
  loupe.view = &view;
  loupe.layerMask = eng::Layers::Bit(treasureLayer);
  loupe.lensRadius = LENS_RADIUS;
  // Done after the last part is attached, since it reaches only children that exist by now. The
  // lens camera hangs under the root and keeps its own layer.
  SetLayerRecursively(go, glassLayer);

  eng::GameObject& lensCamGo = eng::GameObject::Create("LensCamera", &root);
  auto& lensCam = lensCamGo.AddComponent<eng::Camera>();
  lensCam.targetTexture = target;
  // Below the stage camera's 2, so the lens's image is drawn before the stage camera shows it.
  lensCam.depth = 1.0f;
  lensCam.nearClipPlane = 0.5f;
  lensCam.farClipPlane = 30.0f;
  lensCam.backgroundColor = Palette::WALL_MINT;
  // Without the glass's layer, or the lens would be drawn into the very texture it is showing. The
  // treasures' layer stays in.
  lensCam.cullingMask = ~eng::Layers::Bit(glassLayer);
  loupe.lensCamera = &lensCam;
  return loupe;
}

eng::Camera& BuildCamera(eng::Transform& root, int treasureLayer) {
  eng::GameObject& go = eng::GameObject::Create("TreasureHuntCamera", &root);
  go.transform().SetPosition(CAM_POS);
  go.transform().SetRotation(eng::LookRotation(CAM_LOOK - CAM_POS));
  auto& cam = go.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  cam.fieldOfView = 42.0f;
  cam.farClipPlane = 40.0f;
  cam.backgroundColor = Palette::WALL_MINT;
  // Hidden things are seen only through the glass.
  cam.cullingMask = ~eng::Layers::Bit(treasureLayer);
  // Copies the value set above, so the camera's field of view has to be assigned first.
  go.AddComponent<CameraFitWidth>().fieldOfView = cam.fieldOfView;
  return cam;
}

TreasureHuntGameUI& BuildUi(eng::Transform& root) {
  eng::GameObject& canvasGo = eng::GameObject::Create("TreasureHuntUI", &root);
  auto& canvas = canvasGo.AddComponent<eng::Canvas>();
  canvas.sortOrder = 10;
  canvas.SetAdaptive();
  auto& ui = canvasGo.AddComponent<TreasureHuntGameUI>();
  eng::GameObject& row = eng::CreateUiObject("buttonRoot", canvasGo);
  // Just above the bottom of the safe area, which already leaves out the banner's slot.
  UiKit::Place(row, Vec2(0.5f, 0.0f), Vec2(0.0f, 40.0f), Vec2(1000.0f, ButtonElement::DEFAULT_SIZE),
               Vec2(0.5f, 0.0f));
  ui.buttonRoot = &row;
  // The other character's button, in the upper left under the level's heading.
  ButtonElement& reward = ButtonElement::BuildDefault("rewaredButton", &canvasGo);
  UiKit::Place(reward.gameObject(), Vec2(0.0f, 1.0f), Vec2(40.0f, -400.0f), Vec2(200.0f),
               Vec2(0.0f, 1.0f));
  if (reward.adMark) reward.adMark->SetActive(true);
  ui.rewaredButton = &reward;
  return ui;
}
}  // namespace

eng::GameObject& BuildTreasureHuntTemplate() {
  TreasureHuntTargets::Register();
  // Registered before the Load below asks for it. The check lets the template be built again
  // without registering the effect twice.
  if (!eng::Resources::Has(FOUND_EFFECT)) eng::Resources::Register(FOUND_EFFECT, &BuildFoundEffect);
  const int treasureLayer = TreasureHuntTargets::TreasureLayer();
  const int glassLayer = eng::Layers::Claim(GLASS_LAYER);

  eng::GameObject& root = eng::GameObject::Create("TreasureHuntStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<TreasureHuntGameManager>();
  game.foundedEffect = eng::Resources::Load(FOUND_EFFECT);

  eng::Camera& cam = BuildCamera(r, treasureLayer);
  game.cam = &cam;
  BuildRoom(r);
  eng::GameObject& spot = eng::GameObject::Create("TargetSpot", &r);
  game.targetSpot = &spot.transform();
  eng::GameObject& tourist = TreasureHuntTargets::BuildTourist();
  // With false the tourist keeps its local pose, now counted from the spot, instead of its place
  // in the world.
  tourist.transform().SetParent(&spot.transform(), false);
  game.target = tourist.GetComponent<TreasureHuntTarget>();

  Loupe& loupe = BuildGlass(r, cam, glassLayer, treasureLayer);
  game.loupe = &loupe;
  eng::GameObject& draggerGo = eng::GameObject::Create("LoupeDragger", &r);
  auto& dragger = draggerGo.AddComponent<SimpleDragger>();
  dragger.cam = &cam;
  // The plane GLASS_REST lies in, so picking the glass up doesn't shift it in depth.
  dragger.planePoint = Vec3(0.0f, 0.0f, GLASS_PLANE_Z);
  dragger.planeNormal = Vec3(0.0f, 0.0f, -1.0f);  // facing away from the camera: its rays meet it
  game.dragger = &dragger;

  game.GameUI = &BuildUi(r);
  eng::GameObject& tutorial = UiKit::CreateCanvas("TreasureHuntTutorial", 8);
  // The canvas is created without a parent, so it is hung under the root here to live and go with
  // the stage.
  tutorial.transform().SetParent(&r, false);
  game.Tut = &tutorial;
  game.tutorialHint = &FingerHint::Create(UiKit::CreateFullScreen("HintArea", tutorial), cam);
  return root;
}

}  // namespace mischief::treasurehunt
