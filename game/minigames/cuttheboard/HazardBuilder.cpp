/*
 * Turns a level's hazard entries into game objects. BuildHazard picks a builder by type; the
 * builder places a node under the given parent, adds its collider and visible parts, and copies
 * the level's numbers into the component that drives it. Saws, needles, fires, springs and bullets
 * are triggers that bodies pass into, while dogs, gunmen, cannons and stoppers are solid. Gunmen
 * and cannons also receive the bullet template, from which their shots come. Tags and layers set
 * here are how other code tells the hazards apart, so they must stay in step with it.
 */
#include "game/minigames/cuttheboard/HazardBuilder.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticlePresets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/BlobShadow.h"
#include "game/content/AnimalModel.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/minigames/cuttheboard/Agent.h"
#include "game/minigames/cuttheboard/Animal.h"
#include "game/minigames/cuttheboard/Bullet.h"
#include "game/minigames/cuttheboard/Cannon.h"
#include "game/minigames/cuttheboard/DoorPush.h"
#include "game/minigames/cuttheboard/MovingSaw.h"
#include "game/minigames/cuttheboard/Spring.h"
#include "game/minigames/cuttheboard/WalkerClips.h"
#include "game/toolkit/FixedLayers.h"

namespace mischief::cuttheboard {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr Color STEEL{0.78f, 0.80f, 0.85f, 1.0f};
constexpr Color IRON{0.22f, 0.23f, 0.27f, 1.0f};
constexpr Color SPIKE{0.85f, 0.87f, 0.9f, 1.0f};
constexpr Color SPRING_RED{0.95f, 0.25f, 0.3f, 1.0f};
constexpr Color FIRE_ORANGE{1.0f, 0.5f, 0.1f, 1.0f};
constexpr Color FIRE_EMBER{0.75f, 0.12f, 0.05f, 1.0f};
constexpr Color FIRE_YELLOW{1.0f, 0.85f, 0.2f, 1.0f};
constexpr float MODEL_SCALE = 0.62f;
// Gives a dog of about 0.17 * 5.4 = 0.92 m, a little longer than its 0.8 m collider.
constexpr float DOG_SCALE = 5.4f;  // the shared model is 0.17 m long at scale 1

Vec3 At(Vec2 p, float z = 0.0f) {
  return {p.x, p.y, z};
}
// Facing +1: looks along +x.
eng::Quat Facing(float facing) {
  return eng::Euler(0, facing > 0 ? 90.0f : -90.0f, 0);
}
eng::GameObject& Node(eng::Transform& parent, const char* name, Vec3 at) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(at);
  return go;
}
// Gives a body that cannot tip over or leave the plane z = 0. Falling over in death is therefore
// shown on the model's transform and not by the body.
eng::Rigidbody& UprightBody(eng::GameObject& go, float mass) {
  auto& rb = go.AddComponent<eng::Rigidbody>();
  rb.SetMass(mass);
  rb.SetConstraints(eng::RigidbodyConstraints::FREEZE_ROTATION |
                    eng::RigidbodyConstraints::FREEZE_POSITION_Z);
  return rb;
}
eng::ParticleSystem& Blood(eng::GameObject& go, float height) {
  eng::GameObject& b = Node(go.transform(), "Blood", Vec3(0, height, 0));
  auto& ps = eng::AddParticlePreset(b, eng::ParticlePreset::Splash, false);
  ps.SetStartColor(Color(0.85f, 0.05f, 0.08f, 1.0f));
  return ps;
}

// The animal models' states and the board's "Eat" (a bite: the model's dance).
std::shared_ptr<const eng::AnimatorController> DogController() {
  // Built on first use and shared by every dog after that. It works on a copy, so the controller
  // other animals use does not gain the extra state.
  static const std::shared_ptr<const eng::AnimatorController> controller = [] {
    auto c = std::make_shared<eng::AnimatorController>(*AnimalController());
    const int dance = c->FindState("Dance");
    // A negative index means the state was not found; then no "Eat" is added, and the negative
    // value is never used as an index.
    if (dance >= 0) c->AddState("Eat", c->states()[static_cast<size_t>(dance)].clip);
    return std::shared_ptr<const eng::AnimatorController>(c);
  }();
  return controller;
}

eng::GameObject& BuildDog(eng::Transform& r, const CutHazard& h) {
  eng::GameObject& go = Node(r, "Dog", At(h.position));
  go.transform().SetLocalRotation(Facing(h.facing));
  auto& box = go.AddComponent<eng::BoxCollider>();
  // The long side is on local z, the way the dog looks. After the turn by Facing it lies along the
  // board's x.
  box.SetSize(Vec3(0.4f, 0.5f, 0.8f));
  box.SetCenter(Vec3(0, 0.25f, 0));
  // No friction, so the ground does not slow a dog and the stopper's drag is what brakes it.
  box.SetFriction(0.0f);
  auto& rb = UprightBody(go, 1.0f);
  auto& a = go.AddComponent<Animal>();
  a.speed = h.speed;
  a.chasingTirrger = h.chasing;
  a._rb = &rb;
  a._mainCollider = &box;
  // The shared animal model (the escape room's), on its own transform so it can fall over; it
  // looks along the body's +z.
  const AnimalModel model = BuildAnimalModel(AnimalKind::Dog, go.transform(), DOG_SCALE);
  eng::Transform& m = model.model->transform();
  for (eng::MeshRenderer* mr : model.model->GetComponentsInChildren<eng::MeshRenderer>(true))
    a._renderer.push_back(mr);
  // The animator sits on the body's object, while modelTransform below is the child model, so the
  // model can be moved without moving the collider.
  a._animator = &go.AddComponent<eng::Animator>(DogController());
  a.modelTransform = &m;
  a._deadPosition = Vec3(0, 0.1f, 0);
  a._bloodEff = &Blood(go, 0.4f);
  go.AddComponent<eng::BlobShadow>().size = Vec2(0.5f, 0.5f);
  return go;
}

eng::GameObject& BuildGunman(eng::Transform& r, const CutHazard& h) {
  eng::GameObject& go = Node(r, "Gunman", At(h.position));
  // Its right axis looks along the board: it faces the camera and turns to shoot.
  go.transform().SetLocalEulerAngles(Vec3(0, 180.0f, 0));
  auto& box = go.AddComponent<eng::BoxCollider>();
  box.SetSize(Vec3(0.5f, 1.05f, 0.5f));
  box.SetCenter(Vec3(0, 0.525f, 0));
  // Three times the dog's mass, so the same push moves a gunman a third as much.
  auto& rb = UprightBody(go, 3.0f);
  (void)rb;
  auto& agent = go.AddComponent<Agent>();
  agent.speed = h.speed;
  agent.chasingTirrger = h.chasing;
  agent._mainCollider = &box;
  agent._enemyRayOffset = Vec3(0, 0.6f, 0);
  eng::GameObject& model = Node(go.transform(), "GunmanModel", Vec3(0));
  // The scale applies to the model alone; the collider above is already in metres, 1.05 tall like
  // the scaled character.
  model.transform().SetLocalScale(Vec3(MODEL_SCALE));
  CharacterLook look;
  look.shirt = Palette::CLOTH_CHARCOAL;
  look.pants = Palette::CLOTH_CHARCOAL;
  look.hairStyle = HairStyle::Bald;
  look.longSleeves = true;
  Character c =
      CharacterBuilder(look).Controller(WalkerController()).Build("Gunman", &model.transform());
  agent._animator = c.animator;
  // The gun is attached to the end of the right arm so that it follows the animation. A model
  // without that joint simply gets no gun.
  if (c.armR.end)
    AddPart(*c.armR.end, "Gun", Shapes::Box(Vec3(0.07f, 0.1f, 0.3f)), IRON,
            {Vec3(0, -0.05f, 0.12f)});
  for (eng::MeshRenderer* mr : c.root->GetComponentsInChildren<eng::MeshRenderer>(true))
    agent._renderer.push_back(mr);
  agent.modelTransform = &model.transform();
  agent._deadPosition = Vec3(0, 0.15f, 0);
  agent._bloodEff = &Blood(go, 0.6f);
  agent._bulletPref = BulletTemplate();
  go.AddComponent<eng::BlobShadow>().size = Vec2(0.5f, 0.4f);
  return go;
}

eng::GameObject& BuildCannon(eng::Transform& r, const CutHazard& h) {
  eng::GameObject& go = Node(r, "Cannon", At(h.position));
  go.transform().SetLocalRotation(Facing(h.facing));
  auto& box = go.AddComponent<eng::BoxCollider>();
  box.SetSize(Vec3(0.6f, 0.6f, 0.6f));
  box.SetCenter(Vec3(0, 0.3f, 0));
  auto& cannon = go.AddComponent<Cannon>();
  cannon._coolTime = h.coolTime;
  cannon.speed = h.speed;
  cannon.chasingTirrger = h.chasing;
  // Level with the barrel's axis, and below the top of the dog's 0.5 m box, so a level ray meets
  // it.
  cannon._enemyRayOffset = Vec3(0, 0.4f, 0);  // low enough to see a dog
  cannon._bulletPref = BulletTemplate();
  AddPart(go.transform(), "Base", Shapes::Box(Vec3(0.6f, 0.25f, 0.6f)), Palette::WOOD_DARK,
          {Vec3(0, 0.13f, 0)});
  AddPart(go.transform(), "Barrel", Shapes::Cylinder(0.17f, 0.7f), IRON,
          {Vec3(0, 0.4f, 0.05f), Vec3(90, 0, 0)});
  AddPart(go.transform(), "Muzzle", Shapes::Torus(0.17f, 0.05f), IRON,
          {Vec3(0, 0.4f, 0.4f), Vec3(90, 0, 0)});
  // One wheel on each side. The centre height equals the radius, 0.22, so the wheels just touch
  // the ground, and the turn about z lays their axle across the cannon.
  for (float s : {-1.0f, 1.0f})
    AddPart(go.transform(), "Wheel", Shapes::Cylinder(0.22f, 0.08f), Palette::WOOD,
            {Vec3(0.38f * s, 0.22f, -0.05f), Vec3(0, 0, 90)});
  return go;
}

eng::GameObject& BuildSaw(eng::Transform& r, const CutHazard& h) {
  eng::GameObject& go = Node(r, "Saw", At(h.position));
  go.tag = "Saw";
  go.layer = FixedLayers::HAZARD;
  // The blade is round, so the larger side of the size is its diameter: 1 by 0.3 gives a radius of
  // 0.5.
  const float radius = std::max(h.size.x, h.size.y) * 0.5f;
  auto& sphere = go.AddComponent<eng::SphereCollider>();
  sphere.SetRadius(radius);
  sphere.SetTrigger(true);
  auto& rb = go.AddComponent<eng::Rigidbody>();
  // Kinematic, so gravity and contacts do not move the saw and its path is left to MovingSaw.
  rb.SetKinematic(true);
  AddPart(go.transform(), "Blade", Shapes::Cylinder(radius, 0.06f, 24), STEEL,
          {Vec3(0), Vec3(90, 0, 0)});
  AddPart(go.transform(), "Hub", Shapes::Cylinder(radius * 0.25f, 0.1f), IRON,
          {Vec3(0), Vec3(90, 0, 0)});
  for (int k = 0; k < 12; ++k) {
    // Teeth stand every 30 degrees on the rim. For k = 3 the angle is 90 degrees, which puts the
    // tooth at (0, radius) turned by 135; the extra 45 makes a corner of the square point
    // outwards.
    const float a = 6.2831853f * static_cast<float>(k) / 12.0f;
    AddPart(go.transform(), "Tooth", Shapes::Box(Vec3(radius * 0.25f, radius * 0.25f, 0.05f)),
            STEEL,
            {Vec3(std::cos(a), std::sin(a), 0) * radius, Vec3(0, 0, glm::degrees(a) + 45.0f)});
  }
  // The end marker hangs under the stage and not under the saw, or it would travel along with the
  // saw and never be reached.
  eng::GameObject& end = Node(r, "SawEnd", At(h.end));
  auto& saw = go.AddComponent<MovingSaw>();
  saw._endPoint = &end.transform();
  saw._span = h.span;
  // The track it runs on.
  const Vec2 d = h.end - h.position;
  // Skipped when both ends nearly coincide, as there is no direction to lay a track along. From
  // (0, 0) to (3, 4) the track is 5.2 long, centred at (1.5, 2) and slanted by about 53 degrees; z
  // = 0.3 puts it behind the blade.
  if (glm::length(d) > 0.01f)
    AddPart(
        r, "SawTrack", Shapes::Box(Vec3(glm::length(d) + 0.2f, 0.06f, 0.04f)), IRON,
        {At((h.position + h.end) * 0.5f, 0.3f), Vec3(0, 0, glm::degrees(std::atan2(d.y, d.x)))});
  return go;
}

eng::GameObject& BuildNeedle(eng::Transform& r, const CutHazard& h) {
  eng::GameObject& go = Node(r, "Needle", At(h.position));
  go.tag = "Needle";
  go.layer = FixedLayers::HAZARD;
  auto& box = go.AddComponent<eng::BoxCollider>();
  box.SetTrigger(true);
  box.SetSize(Vec3(h.size, 1.0f));
  // The position is the foot of the hazard, so the trigger is raised by half its height to stand
  // on it.
  box.SetCenter(Vec3(0, h.size.y * 0.5f, 0));
  AddPart(go.transform(), "Plate", Shapes::Box(Vec3(h.size.x, 0.1f, 0.9f)), SPRING_RED,
          {Vec3(0, 0.05f, 0)});
  // About one spike per 0.22 m, and at least one for a narrow plate. A width of 1 gives 4, centred
  // in equal shares of the plate at x = -0.375, -0.125, 0.125 and 0.375.
  const int n = std::max(1, static_cast<int>(h.size.x / 0.22f));
  for (int i = 0; i < n; ++i) {
    const float x = -h.size.x * 0.5f + h.size.x * (static_cast<float>(i) + 0.5f) / n;
    AddPart(go.transform(), "Spike", Shapes::Cone(0.09f, h.size.y), SPIKE, {Vec3(x, 0.0f, -0.1f)});
  }
  return go;
}

eng::GameObject& BuildFire(eng::Transform& r, const CutHazard& h) {
  eng::GameObject& go = Node(r, "Fire", At(h.position));
  go.tag = "Fire";
  go.layer = FixedLayers::HAZARD;
  auto& box = go.AddComponent<eng::BoxCollider>();
  box.SetTrigger(true);
  // The trigger covers the full width and height given in the level, while the flames below only
  // fill it visually.
  box.SetSize(Vec3(h.size, 1.0f));
  box.SetCenter(Vec3(0, h.size.y * 0.5f, 0));
  go.AddComponent<FireSphere>()._DeadAreaCollider = &box;
  AddPart(go.transform(), "Embers", Shapes::Box(Vec3(h.size.x, 0.12f, 0.9f)), FIRE_EMBER,
          {Vec3(0, 0.06f, 0)});
  const int n = std::max(1, static_cast<int>(h.size.x / 0.35f));
  for (int i = 0; i < n; ++i) {
    const float x = -h.size.x * 0.5f + h.size.x * (static_cast<float>(i) + 0.5f) / n;
    // Flames alternate between 0.7 and 1.0 of the full height, so none rises above the level's
    // size.
    const float tall = h.size.y * (0.7f + 0.3f * static_cast<float>(i % 2));
    AddPart(go.transform(), "Flame", Shapes::Cone(0.26f, tall), FIRE_ORANGE,
            {Vec3(x, 0.05f, -0.3f)});
    // Smaller and 0.25 nearer the camera than its flame, so the core shows in front of it.
    AddPart(go.transform(), "FlameCore", Shapes::Cone(0.15f, tall * 0.6f), FIRE_YELLOW,
            {Vec3(x, 0.05f, -0.55f)});
  }
  eng::GameObject& smoke = Node(go.transform(), "Smoke", Vec3(0, h.size.y, 0));
  eng::AddParticlePreset(smoke, eng::ParticlePreset::Sparks, true);
  return go;
}

eng::GameObject& BuildSpring(eng::Transform& r, const CutHazard& h) {
  eng::GameObject& go = Node(r, "Spring", At(h.position));
  go.tag = "Spring";
  go.layer = FixedLayers::SPRING;
  // Negated because a positive turn about z is counter-clockwise, while the level's angle leans to
  // the right: 30 tips the up axis to about (0.5, 0.87). The trigger and parts lean with it, as
  // they belong to this object.
  go.transform().SetLocalEulerAngles(Vec3(0, 0, -h.angle));
  auto& box = go.AddComponent<eng::BoxCollider>();
  box.SetTrigger(true);
  box.SetSize(Vec3(h.size.x, h.size.y, 1.0f));
  box.SetCenter(Vec3(0, h.size.y * 0.5f, 0));
  auto& spring = go.AddComponent<Spring>();
  spring._power = h.power;
  AddPart(go.transform(), "Base", Shapes::Box(Vec3(h.size.x, 0.08f, 0.6f)), IRON,
          {Vec3(0, 0.04f, 0)});
  for (int k = 0; k < 3; ++k)
    AddPart(go.transform(), "Coil", Shapes::Torus(h.size.x * 0.28f, 0.035f), STEEL,
            {Vec3(0, 0.1f + 0.07f * static_cast<float>(k), 0)});
  // The pad follows the spring's height with its top just under the trigger's, while the coils
  // keep fixed heights of 0.10, 0.17 and 0.24.
  AddPart(go.transform(), "Pad", Shapes::Box(Vec3(h.size.x, 0.07f, 0.6f)), SPRING_RED,
          {Vec3(0, h.size.y - 0.04f, 0)});
  return go;
}

eng::GameObject& BuildStopper(eng::Transform& r, const CutHazard& h) {
  eng::GameObject& go = Node(r, "Stopper", At(h.position));
  // Left solid and not made a trigger, because DoorPush answers to collisions, which triggers do
  // not raise.
  auto& box = go.AddComponent<eng::BoxCollider>();
  box.SetSize(Vec3(h.size, 1.0f));
  box.SetCenter(Vec3(0, h.size.y * 0.5f, 0));
  go.AddComponent<DoorPush>();
  AddPart(go.transform(), "Wedge", Shapes::Box(Vec3(h.size, 0.6f)), Palette::CLOTH_YELLOW,
          {Vec3(0, h.size.y * 0.5f, 0)});
  return go;
}

eng::GameObject& BuildBullet() {
  eng::GameObject& go = eng::GameObject::Create("Bullet");
  go.tag = "Bullet";
  go.layer = FixedLayers::HAZARD;
  auto& sphere = go.AddComponent<eng::SphereCollider>();
  sphere.SetRadius(0.12f);
  // The trigger has the same radius as the drawn ball, so what is seen is what hits.
  sphere.SetTrigger(true);
  auto& rb = go.AddComponent<eng::Rigidbody>();
  // Kinematic and without gravity, so a shot does not drop or get pushed aside by what it meets.
  rb.SetKinematic(true);
  rb.SetUseGravity(false);
  auto& bullet = go.AddComponent<Bullet>();
  bullet._rb = &rb;
  bullet._DeadAreaCollider = &sphere;
  // The ball and the burst are separate children, so Bullet can handle one without the other.
  eng::GameObject& body = Node(go.transform(), "Shot", Vec3(0));
  AddPart(body.transform(), "Ball", Shapes::Sphere(0.12f), IRON);
  bullet._bullet = &body;
  eng::GameObject& burst = Node(go.transform(), "Burst", Vec3(0));
  bullet._particle = &eng::AddParticlePreset(burst, eng::ParticlePreset::Sparks, false);
  return go;
}
}  // namespace

eng::Template BulletTemplate() {
  // Gunmen and cannons both use this one name and builder, so a change to BuildBullet affects the
  // shots of both.
  return eng::Template("minigames/CutTheBoard/Bullet", &BuildBullet);
}

eng::GameObject& BuildHazard(eng::Transform& parent, const CutHazard& h) {
  switch (h.type) {
    case HazardType::Dog:
      return BuildDog(parent, h);
    case HazardType::Gunman:
      return BuildGunman(parent, h);
    case HazardType::Cannon:
      return BuildCannon(parent, h);
    case HazardType::Saw:
      return BuildSaw(parent, h);
    case HazardType::Needle:
      return BuildNeedle(parent, h);
    case HazardType::Fire:
      return BuildFire(parent, h);
    case HazardType::Spring:
      return BuildSpring(parent, h);
    case HazardType::Stopper:
      return BuildStopper(parent, h);
  }
  // Reached only by a value outside the enumeration; the function returns a reference, so it has
  // to build something.
  return BuildNeedle(parent, h);
}

}  // namespace mischief::cuttheboard
