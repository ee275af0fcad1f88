/*
 * Assembles the car from rounded boxes, spheres and cylinders under one "Car" object. The body,
 * bumpers and lights follow CAR_LENGTH, but the cabin, windows and axles sit at fixed x positions,
 * so a change of length means moving those by hand.
 */
#include "game/content/CarProp.h"

#include <string>

#include "engine/render/Material.h"
#include "game/content/MeshPart.h"

namespace mischief::CarProp {
namespace {
using eng::Color;
using eng::Vec3;
}  // namespace

eng::GameObject& Build(eng::Transform* parent, const eng::Color& paint) {
  eng::GameObject& car = eng::GameObject::Create("Car", parent);
  eng::Transform& t = car.transform();
  const Color glass{0.55f, 0.78f, 0.95f, 1.0f};
  const Color tyre{0.14f, 0.14f, 0.16f, 1.0f};
  // Body and Cabin are both given this one material, so both get the paint colour.
  auto body = eng::Material::Create(eng::Shaders::LIT);
  body->SetColor(paint);
  AddPart(t, "Body", Shapes::RoundedBox(Vec3(CAR_LENGTH, 0.75f, CAR_WIDTH), 0.22f), body,
          {Vec3(0, 0.72f, 0)});
  AddPart(t, "Cabin", Shapes::RoundedBox(Vec3(2.3f, 0.7f, CAR_WIDTH - 0.15f), 0.25f), body,
          {Vec3(-0.3f, 1.38f, 0)});
  // The cabin is 1.9 - 0.15 = 1.75 wide, so each pane is centred on its side face at z = 0.875 or
  // -0.875 and half its 0.04 thickness stands out.
  for (float side : {-1.0f, 1.0f}) {
    AddPart(t, "Window", Shapes::RoundedBox(Vec3(2.0f, 0.5f, 0.04f), 0.08f), glass,
            {Vec3(-0.3f, 1.4f, side * (CAR_WIDTH - 0.15f) * 0.5f)});
  }
  AddPart(t, "Windscreen", Shapes::RoundedBox(Vec3(0.04f, 0.5f, CAR_WIDTH - 0.35f), 0.08f), glass,
          {Vec3(0.86f, 1.38f, 0), Vec3(0, 0, -18)});
  AddPart(t, "Bumper", Shapes::RoundedBox(Vec3(0.2f, 0.25f, CAR_WIDTH), 0.08f), Palette::METAL,
          {Vec3(CAR_LENGTH * 0.5f, 0.45f, 0)});
  AddPart(t, "RearBumper", Shapes::RoundedBox(Vec3(0.2f, 0.25f, CAR_WIDTH), 0.08f), Palette::METAL,
          {Vec3(-CAR_LENGTH * 0.5f, 0.45f, 0)});
  for (float side : {-1.0f, 1.0f}) {
    AddPart(t, "Light", Shapes::Sphere(0.12f), Palette::LIGHT_GLOW,
            {Vec3(CAR_LENGTH * 0.5f + 0.02f, 0.8f, side * 0.65f), Vec3(0), Vec3(0.5f, 1, 1)});
  }
  eng::GameObject& wheels = eng::GameObject::Create("Wheels", &t);
  int i = 0;
  for (float x : {-1.35f, 1.35f})
    for (float side : {-1.0f, 1.0f}) {
      eng::GameObject& w =
          eng::GameObject::Create("Wheel" + std::to_string(i++), &wheels.transform());
      // The height equals the tyre's 0.38 radius, so the tyres touch y = 0. Wheels 0 and 1 are the
      // rear pair, 2 and 3 the front, -z side first.
      w.transform().SetLocalPosition(Vec3(x, 0.38f, side * (CAR_WIDTH * 0.5f - 0.05f)));
      AddPart(w.transform(), "Tyre", Shapes::Cylinder(0.38f, 0.3f), tyre,
              {Vec3(0), Vec3(90, 0, 0)});
      AddPart(w.transform(), "Hub", Shapes::Cylinder(0.18f, 0.32f), Palette::METAL,
              {Vec3(0), Vec3(90, 0, 0)});
    }
  eng::GameObject& side = eng::GameObject::Create("Side", &t);
  // Sits at z = -0.96, just 0.01 outside the body's flank.
  side.transform().SetLocalPosition(Vec3(0, SIDE_HEIGHT, -CAR_WIDTH * 0.5f - 0.01f));
  return car;
}

}  // namespace mischief::CarProp
