#include "game/minigames/pressshortcut/PressShortcutTemplate.h"

#include <string>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/Camera.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/core/UiKit.h"
#include "game/minigames/pressshortcut/FingerPointer.h"
#include "game/minigames/pressshortcut/HandController.h"
#include "game/minigames/pressshortcut/KeyboardLayout.h"
#include "game/minigames/pressshortcut/KeyboardProp.h"
#include "game/minigames/pressshortcut/MonitorProp.h"
#include "game/minigames/pressshortcut/PressShortcutManager.h"
#include "game/toolkit/FingerDragger.h"

namespace mischief::pressshortcut {
namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr float HAND_X = -0.95f;
constexpr float HAND_Y = 0.16f;
constexpr float HAND_START_Z = -6.0f;   // out of sight until the camera is down
constexpr float FINGER_REACH = 0.95f;   // palm to fingertip at rest
constexpr float FINGER_SPREAD = 24.0f;  // degrees between neighbours
constexpr float FINGER_RADIUS = 0.11f;
constexpr float FINGER_PICK_RADIUS = 0.24f;  // generous, so a thumb finds the fingertip
const Color SKIN = Palette::SKIN_LIGHT;

// The desk, the wall behind it and a few things on the desk.
void BuildDesk(eng::Transform& r) {
  AddPart(r, "DeskTop", Shapes::RoundedBox(Vec3(9.0f, 0.3f, 7.0f), 0.06f), Palette::WOOD_LIGHT,
          {Vec3(0, -0.15f, 0)});
  // A mat under the keyboard and the hand, so the close view is not all desk.
  AddPart(r, "DeskMat", Shapes::RoundedBox(Vec3(6.4f, 0.02f, 5.6f), 0.2f), Palette::CLOTH_TEAL,
          {Vec3(-0.4f, 0.01f, -1.6f)});
  AddPart(r, "Wall", Shapes::Box(Vec3(20.0f, 12.0f, 0.2f)), Palette::WALL_BLUE,
          {Vec3(0, 3.0f, 3.6f)});
  AddPart(r, "Floor", Shapes::Box(Vec3(20.0f, 0.2f, 20.0f)), Palette::FLOOR_WOOD,
          {Vec3(0, -3.2f, -4.0f)});
  eng::GameObject& cup = Props::Cup(&r, Palette::CLOTH_RED);
  cup.transform().SetLocalPosition(Vec3(2.9f, 0.0f, -1.2f));
  cup.transform().SetLocalScale(Vec3(2.2f));
  AddPart(r, "Notebook", Shapes::RoundedBox(Vec3(1.2f, 0.06f, 1.6f), 0.03f), Palette::CLOTH_BLUE,
          {Vec3(-3.4f, 0.03f, 0.4f), Vec3(0, 12, 0)});
}

// The hand: a palm and an arm reaching in from the front edge of the desk, with four fingers
// fanned toward the keyboard, left to right.
HandController& BuildHand(eng::Transform& r, eng::Camera& cam) {
  eng::GameObject& hand = eng::GameObject::Create("Hand", &r);
  hand.transform().SetLocalPosition(Vec3(HAND_X, HAND_Y, HAND_START_Z));
  eng::Transform& h = hand.transform();
  AddPart(h, "Palm", Shapes::Sphere(0.42f), SKIN, {Vec3(0), Vec3(0), Vec3(1.0f, 0.45f, 1.0f)});
  AddPart(h, "Sleeve", Shapes::Capsule(0.36f, 3.2f), Palette::CLOTH_ORANGE,
          {Vec3(0, 0, -1.9f), Vec3(90, 0, 0)});
  auto& controller = hand.AddComponent<HandController>();
  for (int i = 0; i < HAND_FINGERS; ++i) {
    const float angle = glm::radians((static_cast<float>(i) - 1.5f) * FINGER_SPREAD);
    eng::GameObject& finger = eng::GameObject::Create("Finger" + std::to_string(i), &h);
    finger.transform().SetLocalPosition(
        Vec3(FINGER_REACH * std::sin(angle), 0, FINGER_REACH * std::cos(angle)));
    AddPart(finger.transform(), "Tip", Shapes::Sphere(FINGER_RADIUS * 1.05f), SKIN);
    AddPart(finger.transform(), "Nail", Shapes::Sphere(FINGER_RADIUS * 0.7f),
            Palette::Shade(SKIN, 1.12f),
            {Vec3(0, FINGER_RADIUS * 0.55f, 0.02f), Vec3(0), Vec3(1.0f, 0.4f, 1.0f)});
    finger.AddComponent<eng::SphereCollider>().SetRadius(FINGER_PICK_RADIUS);
    auto& drag = finger.AddComponent<FingerDraggable>();
    drag.limitLowZ = -0.2f;  // never curled back into the palm
    // The finger's shape, from the tip back to the palm (under the finger, so it shows and
    // hides with it).
    eng::GameObject& shape = eng::GameObject::Create("Shape", &finger.transform());
    AddPart(shape.transform(), "Bone", Shapes::Cylinder(FINGER_RADIUS, 1.0f), SKIN,
            {Vec3(0, 0, 0.5f), Vec3(90, 0, 0), Vec3(1.0f, 1.0f, 1.0f)});
    auto& pointer = finger.AddComponent<FingerPointer>();
    pointer.palm = eng::Ref<eng::Transform>(&h);
    pointer.shape = eng::Ref<eng::Transform>(&shape.transform());
    pointer.rest = 1.0f;
    controller.fingers.emplace_back(&drag);
  }
  auto& dragger = eng::GameObject::Create("FingerDragger", &r).AddComponent<FingerDragger>();
  dragger.cam = eng::Ref<eng::Camera>(&cam);
  return controller;
}

eng::Text& BuildInstruction(eng::GameObject& canvas) {
  eng::Image& panel = UiKit::CreatePanel("ShortcutPanel", canvas, UiKit::PANEL_DARK, 50.0f);
  UiKit::Place(panel.gameObject(), Vec2(0.5f, 1.0f), Vec2(0, -430), Vec2(860, 170));
  eng::Text& text =
      UiKit::CreateText("instructionText", panel.gameObject(), "", 96, Palette::CLOTH_YELLOW);
  UiKit::Place(text.gameObject(), Vec2(0.5f), Vec2(0), Vec2(820, 150));
  text.bestFit = true;
  text.minSize = 48.0f;
  return text;
}
}  // namespace

eng::GameObject& BuildPressShortcutTemplate() {
  eng::GameObject& root = eng::GameObject::Create("PressShortcutStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<PressShortcutManager>();

  BuildDesk(r);
  BuildKeyboard(r);
  eng::Animator& monitor = BuildMonitor(r);
  monitor.transform().SetLocalPosition(Vec3(0, 0, 2.3f));
  game.screenAnim = eng::Ref<eng::Animator>(&monitor);

  // Starts on the monitor; the opening moves it down over the keyboard.
  eng::GameObject& camGo = eng::GameObject::Create("MainCamera", &r);
  camGo.transform().SetPosition(PressShortcutManager::MONITOR_CAMERA_POSITION);
  camGo.transform().SetEulerAngles(PressShortcutManager::MONITOR_CAMERA_EULER);
  auto& cam = camGo.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  cam.fieldOfView = 64.0f;
  cam.farClipPlane = 60.0f;
  cam.backgroundColor = Palette::WALL_BLUE;
  game.mainCam = eng::Ref<eng::Camera>(&cam);

  HandController& hand = BuildHand(r, cam);
  game.hand = eng::Ref<eng::GameObject>(&hand.gameObject());

  eng::GameObject& canvas = UiKit::CreateCanvas("PressShortcutCanvas", 10);
  canvas.transform().SetParent(&r, false);
  game.stageCanvas = eng::Ref<eng::GameObject>(&canvas);
  game.instructionText = eng::Ref<eng::Text>(&BuildInstruction(canvas));
  return root;
}

}  // namespace mischief::pressshortcut
