/*
 * Assembles the stage's object tree and hands the manager references to the parts it drives. The
 * target hangs under the turning root, while the hoses, the dragger and the camera hang on the
 * stage root and stay put as it turns. Each hose carries its own spray, whose collision query
 * decides what its drops can hit.
 */
#include "game/minigames/washing/WashingTemplate.h"

#include <memory>

#include "engine/fx/ParticleSystem.h"
#include "engine/physics/PhysicsParticleQuery.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/core/GameLayers.h"
#include "game/core/UiKit.h"
#include "game/minigames/washing/WashingGameManager.h"
#include "game/minigames/washing/WashingTargets.h"
#include "game/toolkit/CameraFitWidth.h"

namespace mischief::washing {

namespace {
using eng::Color;
using eng::Vec3;

const Vec3 CAM_POS{0.0f, 1.0f, -3.4f};
const Vec3 CAM_LOOK{0.0f, 0.62f, 0.0f};
const Color SOAP{0.85f, 0.95f, 1.0f, 1.0f};
const Color WATER{0.3f, 0.65f, 1.0f, 0.9f};
const Color SOAP_GUN{0.95f, 0.45f, 0.75f, 1.0f};
const Color WATER_GUN{0.2f, 0.55f, 0.95f, 1.0f};

void BuildYard(eng::Transform& root) {
  eng::GameObject& go = eng::GameObject::Create("Yard", &root);
  eng::Transform& t = go.transform();
  // The slab is 0.1 thick and centred at -0.05, which puts its top at y = 0, the level the rest of
  // the yard stands on.
  AddPart(t, "Ground", Shapes::Box(Vec3(14.0f, 0.1f, 14.0f)), Palette::GRASS,
          {Vec3(0, -0.05f, 3.0f)});
  AddPart(t, "Wall", Shapes::Box(Vec3(14.0f, 2.2f, 0.2f)), Palette::WALL_MINT,
          {Vec3(0, 1.1f, 3.0f)});
  AddPart(t, "Tiles", Shapes::Box(Vec3(3.0f, 0.02f, 3.0f)), Palette::FLOOR_TILE,
          {Vec3(0, 0.01f, 0.3f)});
  Props::Bush(&t, 0.9f).transform().SetLocalPosition(Vec3(-2.0f, 0.0f, 2.3f));
  Props::Bush(&t, 0.7f).transform().SetLocalPosition(Vec3(2.1f, 0.0f, 2.4f));
  Props::Tree(&t, 3.2f).transform().SetLocalPosition(Vec3(3.0f, 0.0f, 4.5f));
}

// Type 0 is the soap hose and any other value gets the water settings: a narrower, denser spray of
// smaller drops that can hit foam.
Hose& BuildHose(eng::Transform& root, const char* name, int type, const Color& gun,
                const Color& spray) {
  eng::GameObject& go = eng::GameObject::Create(name, &root);
  go.transform().SetPosition(Hose::SHOWN_AT);
  eng::Transform& t = go.transform();
  AddPart(t, "Barrel", Shapes::Cylinder(0.035f, 0.26f, 12), gun,
          {Vec3(0, 0, 0.02f), Vec3(90, 0, 0)});
  AddPart(t, "Nozzle", Shapes::Cone(0.05f, 0.08f, 12), Palette::METAL,
          {Vec3(0, 0, 0.19f), Vec3(90, 0, 0)});
  AddPart(t, "Grip", Shapes::RoundedBox(Vec3(0.06f, 0.2f, 0.08f), 0.02f), gun,
          {Vec3(0, -0.11f, -0.07f), Vec3(-15, 0, 0)});
  AddPart(t, "Tube", Shapes::Cylinder(0.025f, 1.2f, 10), Palette::CLOTH_CHARCOAL,
          {Vec3(0, -0.8f, -0.1f)});
  auto& hose = go.AddComponent<Hose>();
  hose.type = type;
  hose.bubbleSoapPref = SoapBubbleTemplate();

  eng::GameObject& sprayGo = eng::GameObject::Create("Spray", &t);
  // The nozzle is centred at 0.19 and 0.08 long, so 0.19 + 0.04 = 0.23 is its front end.
  sprayGo.transform().SetLocalPosition(Vec3(0, 0, 0.23f));
  sprayGo.transform().SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));  // +y along the barrel
  auto& ps = sprayGo.AddComponent<eng::ParticleSystem>();
  ps.playOnAwake = false;
  ps.looping = true;
  // Drops already in the air keep their own path when the player moves the hose.
  ps.simulationSpace = eng::SimulationSpace::World;
  ps.emitterShape = eng::EmitterShape::Cone;
  ps.angle = type == 0 ? 9.0f : 5.0f;
  ps.radius = 0.02f;
  ps.rateOverTime = type == 0 ? 45.0f : 70.0f;
  // 5.5 units a second for 0.7 s carries a drop about 3.85 units, ample from the hose plane at z =
  // -1 to the stand at the origin. About 49 water drops are alive at once, well below the limit of
  // 200.
  ps.startSpeed = eng::MinMax(5.5f);
  ps.startLifetime = eng::MinMax(0.7f);
  ps.startSize = eng::MinMax(type == 0 ? 0.09f : 0.06f);
  ps.gravityModifier = 0.15f;
  ps.SetStartColor(spray);
  ps.maxParticles = 200;
  ps.collision = true;
  // A drop spends its whole life on the first hit, so it can leave or rinse one bubble at most.
  ps.lifetimeLoss = 1.0f;
  // Soap lands on the target through the foam already there; water finds the foam.
  const uint32_t foam = eng::Layers::Bit(GameLayers::Layer(GameLayers::FOAM));
  // If soap could hit foam, those hits would carry the tag "Bubble" and OnSoapHits would skip
  // them, so progress would slow as the target got covered.
  ps.collisionQuery = std::make_shared<eng::PhysicsParticleQuery>(
      eng::PhysicsWorld::Get(), type == 0 ? eng::PhysicsWorld::DEFAULT_RAYCAST_LAYERS & ~foam
                                          : eng::PhysicsWorld::DEFAULT_RAYCAST_LAYERS);
  hose.part = &ps;
  return hose;
}

eng::Camera& BuildCamera(eng::Transform& root) {
  eng::GameObject& go = eng::GameObject::Create("WashingCamera", &root);
  go.transform().SetPosition(CAM_POS);
  go.transform().SetRotation(eng::LookRotation(CAM_LOOK - CAM_POS));
  auto& cam = go.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  cam.fieldOfView = 42.0f;
  cam.nearClipPlane = 0.05f;
  cam.farClipPlane = 40.0f;
  cam.backgroundColor = Palette::SKY;
  // The fitter keeps its own field of view, so it is given the camera's; change the angle above
  // and both follow.
  go.AddComponent<CameraFitWidth>().fieldOfView = cam.fieldOfView;
  return cam;
}
}  // namespace

eng::GameObject& BuildWashingTemplate() {
  // Comes first so that the target and bubble templates exist before a hose or a stage's Init asks
  // for them.
  RegisterWashingTargets();
  eng::GameObject& root = eng::GameObject::Create("WashingStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<WashingGameManager>();
  eng::Camera& cam = BuildCamera(r);
  game.cam = &cam;
  BuildYard(r);

  AddPart(r, "Stand", Shapes::Cylinder(0.75f, 0.12f, 32), Palette::METAL, {Vec3(0, 0.06f, 0)});
  eng::GameObject& turn = eng::GameObject::Create("RotateRoot", &r);
  // The stand is 0.12 high, so the turning root starts at its top.
  turn.transform().SetLocalPosition(Vec3(0, 0.12f, 0));
  AddPart(turn.transform(), "Top", Shapes::Cylinder(0.7f, 0.02f, 32), Palette::CLOTH_TEAL,
          {Vec3(0, 0.01f, 0)});
  game.rotateRoot = &turn.transform();
  eng::GameObject& dog = BuildDog();
  // Passing false keeps the dog's local pose, which puts it at the turning root's origin. The
  // manager's SetTarget later swaps copies in under this same root.
  dog.transform().SetParent(&turn.transform(), false);
  game.target = dog.GetComponent<WashingTarget>();

  game.soapHose = &BuildHose(r, "SoapHose", 0, SOAP_GUN, SOAP);
  game.waterHose = &BuildHose(r, "WaterHose", 1, WATER_GUN, WATER);

  eng::GameObject& draggerGo = eng::GameObject::Create("HoseDragger", &r);
  auto& dragger = draggerGo.AddComponent<SimpleDragger>();
  dragger.cam = &cam;
  dragger.planePoint = Hose::SHOWN_AT;
  // With the normal along z the drag plane faces the camera: the hose moves sideways and up or
  // down but keeps its distance to the target.
  dragger.planeNormal = Vec3(0.0f, 0.0f, 1.0f);
  game.dragger = &dragger;

  game.gameUI = &WashingGameUI::Create(root, false);
  // The tutorial has a canvas of its own, so ShowTutorial can switch it without touching the
  // progress bar.
  eng::GameObject& tutorial = UiKit::CreateCanvas("WashingTutorial", 8);
  tutorial.transform().SetParent(&r, false);
  game.Tutorial = &tutorial;
  game.tutorialHint = &FingerHint::Create(UiKit::CreateFullScreen("HintArea", tutorial), cam);
  return root;
}

}  // namespace mischief::washing
