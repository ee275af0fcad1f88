/*
 * Runs one driving stage from the opening to the win. DelayStartGame subscribes to the drag
 * handler after a short wait; the first touch then starts the traffic and play, and later moves
 * feed the runner's xMove. Forward motion is kept here: Update turns the runner's speed into
 * progress and writes z, while the runner itself turns xMove into x, and LateUpdate then places
 * the camera. SetLevel needs the roots, runner and controller already set, since it returns at
 * once if one is missing.
 */
#include "game/minigames/cardriving/CarDrivingGameManager.h"

#include <array>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/content/CarProp.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterBuilder.h"
#include "game/core/LoopManager.h"
#include "game/minigames/cardriving/Pedestrian.h"
#include "game/toolkit/SidewaysDrag.h"

namespace mischief::cardriving {
namespace {
const std::array<eng::Color, 4> TRAFFIC_PAINTS = {Palette::CLOTH_RED, Palette::CLOTH_YELLOW,
                                                  Palette::CLOTH_GREEN, Palette::CLOTH_WHITE};
// Varies people by index alone, so a road looks the same on each run; the mix repeats after six.
CharacterLook PedestrianLook(int i) {
  CharacterLook l;
  l.hairStyle = i % 2 ? HairStyle::Bob : HairStyle::Short;
  l.hair = i % 3 == 0 ? Palette::HAIR_BLONDE : Palette::HAIR_BROWN;
  l.shirt = i % 2 ? Palette::CLOTH_PINK : Palette::CLOTH_TEAL;
  l.pants = Palette::CLOTH_DENIM;
  return l;
}
}  // namespace

// Null when there is no current manager or it belongs to another kind, so callers must check.
CarDrivingGameManager* CarDrivingGameManager::GetInstance() {
  return dynamic_cast<CarDrivingGameManager*>(BaseGameManager::Instance());
}

void CarDrivingGameManager::Awake() {
  BaseGameManager::Awake();
  StartGame();
  if (tutorial) tutorial->SetActive(false);
}

eng::Coroutine CarDrivingGameManager::DelayStartGame() {
  co_await eng::NextFrame();
  co_await eng::Wait(1.0f);
  SetGameState(GameState::Prepare);
  DragHandler* drag = dragHandler.Get();
  if (!drag)
    if (LoopManager* loop = LoopManager::Singleton.Get()) drag = loop->dragHandler.Get();
  if (tutorial) tutorial->SetActive(true);
  if (!drag) co_return;
  drag->OnTouchStart()
      .Subscribe([this](eng::Vec3 p) {
        if (HasResult()) return;  // touches after the win do not start the traffic again
        if (vehicleController) vehicleController->isStarted = true;
        if (tutorial) tutorial->SetActive(false);
        // Each touch restarts the measure here; otherwise the first move would steer by the gap
        // between the old finger position and the new one.
        beforePos = eng::Vec2(p);
        isTouch = true;
        if (runner) runner->isReleased = false;
        // Only a touch in Prepare changes the state; later ones just take hold of the steering
        // again.
        if (gameState() == GameState::Prepare) SetGameState(GameState::Playing);
      })
      .AddTo(*this);
  drag->OnTouchMove()
      .Subscribe([this](eng::Vec3 p) {
        // In a 1/60 s frame, 60 reference units of drag add 60 / 60 / 30, about 0.033, to xMove;
        // the runner clamps the sum in its own Update.
        if (!IsPlaying() || !isTouch || !runner) return;
        // The drag in reference units, so the steering is the same on every screen.
        runner->xMove +=
            SidewaysDrag::ReferenceDx(p.x - beforePos.x) * world().DeltaTime() / STEER_GAIN;
        beforePos = eng::Vec2(p);
      })
      .AddTo(*this);
  drag->OnTouchEnd()
      .Subscribe([this](eng::Vec3) {
        if (runner) runner->isReleased = true;
        isTouch = false;
      })
      .AddTo(*this);
  // Set last, so the bot's first touch finds the subscriptions in place.
  listening_ = true;
}

void CarDrivingGameManager::Update() {
  if (runner && world().System<eng::Input>().GetMouseButtonUp(0)) runner->isReleased = true;
  if (!IsPlaying() || !runner) return;
  // At speed 10 on a road of 140, one second adds 10 / 140, about 0.07.
  progress += runner->CurSpeed() * world().DeltaTime() / Length;
  eng::Vec3 p = runner->transform().position();
  // Only z comes from progress; x stays as the runner's FixedUpdate left it.
  p.z = Length * progress;
  runner->transform().SetPosition(p);
  if (progress > 1.0f) WinGame(0.0f);
}

// The camera rides behind the car, drifting only part of its way sideways.
void CarDrivingGameManager::LateUpdate() {
  if (!cameraRig || !runner) return;
  const eng::Vec3 car = runner->transform().position();
  cameraRig->SetPosition(eng::Vec3(car.x * 0.6f, 0.0f, car.z) + cameraOffset);
}

void CarDrivingGameManager::SetLevel(const CarDrivingLayout& layout) {
  if (!trafficRoot || !peopleRoot || !vehicleController || !runner) return;
  for (size_t i = 0; i < layout.traffic.size(); ++i) {
    const VehicleDef& v = layout.traffic[i];
    const eng::Color paint = TRAFFIC_PAINTS[i % TRAFFIC_PAINTS.size()];
    eng::GameObject& car = CarProp::Build(trafficRoot.Get(), paint);
    // Oncoming cars face the player's; overtaking ones drive the same way.
    car.transform().SetPosition(eng::Vec3(v.x, 0.0f, v.z));
    car.transform().SetEulerAngles(eng::Vec3(0, v.side == "left" ? 90.0f : -90.0f, 0));
    (v.side == "left" ? vehicleController->leftSides : vehicleController->rightSides)
        .emplace_back(&car.transform());
    // The same transform goes into two lists: the side list moves it, and the runner's list is
    // tested for contacts.
    runner->vehicles.emplace_back(&car.transform());
  }
  for (size_t i = 0; i < layout.pedestrians.size(); ++i) {
    const PedestrianDef& d = layout.pedestrians[i];
    Character c = CharacterBuilder(PedestrianLook(static_cast<int>(i)))
                      .Controller(CharacterAnimations::Controller())
                      .Build("Pedestrian" + std::to_string(i), peopleRoot.Get());
    c.root->transform().SetPosition(eng::Vec3(d.x, 0.0f, d.z));
    c.root->transform().SetEulerAngles(eng::Vec3(0, 180.0f, 0));
    auto& person = c.root->AddComponent<Pedestrian>();
    person.isWalk = d.walk;
    person.anim = c.animator;
    runner->pedestrians.emplace_back(&person);
  }
}

void CarDrivingGameManager::WinGame(float delay) {
  Win(delay + CLEAR_AFTER, delay);
  eng::Audio::Shared().Play("win");
  if (!runner) return;
  eng::Transform& car = runner->transform();
  eng::Ref<VehicleController> traffic = vehicleController;
  // Relies on Win having ended play: Update would otherwise write z back from progress each frame.
  eng::Tweens::MoveZ(car, car.position().z + WIN_ROLL, WIN_ROLL_SECONDS)
      .SetEase(eng::Ease::OutQuad)
      .SetLink(*this)
      .OnComplete([traffic] {
        if (traffic) traffic->isStarted = false;
      });
}

}  // namespace mischief::cardriving
