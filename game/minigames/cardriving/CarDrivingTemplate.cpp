/*
 * Assembles the driving stage as one object tree: road, empty traffic and people roots, car,
 * camera rig and hint. The references between the parts are set here, and the manager and player
 * rely on them at run time. SetLevel later fills the two roots with what the layout lists.
 */
#include "game/minigames/cardriving/CarDrivingTemplate.h"

#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/content/CarProp.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/core/UiKit.h"
#include "game/minigames/cardriving/CarDrivingGameManager.h"

namespace mischief::cardriving {
namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

// Past z 1000, where traffic wraps round, so vehicles have road under them for the whole lap.
constexpr float ROAD_TO = 1010.0f;

void BuildRoad(eng::Transform& r) {
  // Centred on 505 and 1030 long, the road runs from z -10 to 1020.
  const float len = ROAD_TO + 20.0f, mid = ROAD_TO * 0.5f;
  AddPart(r, "Road", Shapes::Box(Vec3(2 * ROAD_HALF_WIDTH + 1.0f, 0.2f, len)),
          Color(0.33f, 0.34f, 0.38f, 1.0f), {Vec3(0, -0.1f, mid)});
  for (float x : {-ROAD_HALF_WIDTH - 1.0f, ROAD_HALF_WIDTH + 1.0f})
    AddPart(r, "Kerb", Shapes::Box(Vec3(1.2f, 0.3f, len)), Color(0.85f, 0.84f, 0.8f, 1.0f),
            {Vec3(x, 0.0f, mid)});
  // Set slightly lower than the road, so its top does not lie level with the road surface.
  for (float x : {-ROAD_HALF_WIDTH - 9.0f, ROAD_HALF_WIDTH + 9.0f})
    AddPart(r, "Verge", Shapes::Box(Vec3(15.0f, 0.2f, len)), Palette::GRASS,
            {Vec3(x, -0.12f, mid)});
  // Dashes down the middle, every 6 units to the finish and a little past it.
  for (float z = 2.0f; z < ROAD_LENGTH + 40.0f; z += 6.0f)
    AddPart(r, "Dash", Shapes::Box(Vec3(0.25f, 0.02f, 2.5f)), Color(1, 1, 1, 1),
            {Vec3(0, 0.01f, z)});
  // The finish line.
  for (int i = 0; i < 8; ++i)
    AddPart(r, "Finish", Shapes::Box(Vec3(2.0f, 0.03f, 1.0f)),
            i % 2 ? Color(0.1f, 0.1f, 0.1f, 1) : Color(1, 1, 1, 1),
            {Vec3(-7.0f + 2.0f * i, 0.02f, ROAD_LENGTH + 2.0f)});
  // Sixteen trees on alternate sides, from z 8 to 173, which carries the scenery beyond the
  // finish.
  for (int i = 0; i < 16; ++i) {
    const float z = 8.0f + 11.0f * i;
    eng::GameObject& tree = Props::Tree(&r, 3.5f);
    tree.transform().SetLocalPosition(Vec3(i % 2 ? 11.5f : -11.5f, 0, z));
  }
}
}  // namespace

eng::GameObject& BuildCarDrivingTemplate() {
  eng::GameObject& root = eng::GameObject::Create("CarDrivingStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<CarDrivingGameManager>();
  BuildRoad(r);
  eng::GameObject& traffic = eng::GameObject::Create("Traffic", &r);
  eng::GameObject& people = eng::GameObject::Create("Pedestrians", &r);
  game.trafficRoot = eng::Ref<eng::Transform>(&traffic.transform());
  game.peopleRoot = eng::Ref<eng::Transform>(&people.transform());
  // The controller sits on the traffic root; the manager starts and stops it through isStarted.
  game.vehicleController = eng::Ref<VehicleController>(&traffic.AddComponent<VehicleController>());

  // The player's car, its front along +z.
  eng::GameObject& carRoot = eng::GameObject::Create("PlayerCar", &r);
  eng::GameObject& body = CarProp::Build(&carRoot.transform(), Palette::CLOTH_ORANGE);
  // The prop's front lies along its own +x. The turn belongs on this child because the player's
  // FixedUpdate overwrites the root's angles, which would wipe out a turn made there.
  body.transform().SetLocalEulerAngles(Vec3(0, -90, 0));
  eng::GameObject& wheel = eng::GameObject::Create("SteeringWheel", &carRoot.transform());
  wheel.transform().SetLocalPosition(Vec3(-0.35f, 1.25f, 0.6f));
  AddPart(wheel.transform(), "Rim", Shapes::Torus(0.18f, 0.03f), Color(0.12f, 0.12f, 0.14f, 1));
  auto& player = carRoot.AddComponent<CarDrivingPlayer>();
  player.steeringWheel = eng::Ref<eng::Transform>(&wheel.transform());
  game.runner = eng::Ref<CarDrivingPlayer>(&player);

  eng::GameObject& rig = eng::GameObject::Create("CameraRig", &r);
  // Matches what LateUpdate computes for a car at the origin, so the view does not jump on the
  // first frame.
  rig.transform().SetPosition(game.cameraOffset);
  // The camera is a child of the rig, so following moves the rig and leaves the camera's local
  // transform, and the shake component beside it, alone.
  eng::GameObject& camGo = eng::GameObject::Create("MainCamera", &rig.transform());
  camGo.transform().SetLocalEulerAngles(Vec3(16.0f, 0, 0));
  auto& cam = camGo.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  cam.fieldOfView = 62.0f;
  // Even at the finish the camera sees only to about z 294, so vehicles jumping back at z 1000 are
  // out of view.
  cam.farClipPlane = 160.0f;
  cam.backgroundColor = Palette::SKY;
  auto& shake = camGo.AddComponent<ShakeableTransform>();
  shake.maximumTranslationShake = Vec3(0.3f, 0.3f, 0.1f);
  shake.maximumAngularShake = Vec3(3.0f, 3.0f, 3.0f);
  shake.recoverySpeed = 1.5f;
  // Contact raises this component's trauma, up to 1, on each hit.
  player.cameraShake = eng::Ref<ShakeableTransform>(&shake);
  game.cameraRig = eng::Ref<eng::Transform>(&rig.transform());

  eng::GameObject& canvas = UiKit::CreateCanvas("CarDrivingCanvas", 6);
  canvas.transform().SetParent(&r, false);
  eng::Image& hint = UiKit::CreatePanel("tutorial", canvas, UiKit::PANEL_DARK, 40.0f);
  // Keeps the hint out of raycasts, since the player may well touch right on it to start.
  hint.raycastTarget = false;
  UiKit::Place(hint.gameObject(), Vec2(0.5f, 0.0f), Vec2(0, 420), Vec2(820, 150), Vec2(0.5f, 0.0f));
  eng::Text& text = UiKit::CreateText("tutorialText", hint.gameObject(),
                                      "Touch to drive, slide to steer!", 56.0f, UiKit::GOLD);
  text.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  // Pulses without end, so it is linked to the hint to stop when that is destroyed.
  eng::Tweens::Scale(hint.transform(), 1.06f, 0.5f)
      .SetLoops(-1, eng::LoopType::Yoyo)
      .SetLink(hint.gameObject());
  game.tutorial = eng::Ref<eng::GameObject>(&hint.gameObject());
  return root;
}

}  // namespace mischief::cardriving
