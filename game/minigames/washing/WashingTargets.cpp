/*
 * Builds the washable objects and the soap bubble in code and registers them as templates. Each
 * target starts from the same skeleton, a root with a WashingTarget, a body and two effects, and
 * then gets meshes, colliders and mud under the body so that they all move together. The tags and
 * the layer set here are what the game manager's hit handlers and the hoses' collision queries go
 * by, so they must change together.
 */
#include "game/minigames/washing/WashingTargets.h"

#include <string>

#include "engine/fx/ParticlePresets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "game/content/CarProp.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/core/GameLayers.h"
#include "game/minigames/washing/SoapBubble.h"
#include "game/minigames/washing/WashingDataSet.h"
#include "game/minigames/washing/WashingTarget.h"

namespace mischief::washing {

namespace {
using eng::Color;
using eng::Vec3;

const Color DIRT{0.36f, 0.25f, 0.12f, 1.0f};
const Color DOG_FUR{0.93f, 0.78f, 0.52f, 1.0f};
const Color DOG_DARK{0.55f, 0.36f, 0.2f, 1.0f};
const Color FOAM{0.97f, 0.98f, 1.0f, 0.85f};

// Plain pointers into the scene objects just created; the struct owns nothing and serves only
// while a builder runs.
struct Built {
  eng::GameObject* root;
  WashingTarget* target;
  eng::Transform* body;
};

// Neither effect is asked to play here; DelayStartGame starts the dust and ToWaterPhase swaps it
// for the stars. They hang on the root, not the body, so the wiggle doesn't shake them.
Built Root(const std::string& name) {
  eng::GameObject& go = eng::GameObject::Create(name);
  auto& target = go.AddComponent<WashingTarget>();
  eng::GameObject& body = eng::GameObject::Create("Body", &go.transform());
  target.body = &body.transform();
  // The effects: dust while dirty, sparkles once rinsing starts.
  eng::GameObject& dirty = eng::GameObject::Create("DirtyEffect", &go.transform());
  dirty.transform().SetLocalPosition(Vec3(0.0f, 0.3f, 0.0f));
  auto& dust = AddParticlePreset(dirty, eng::ParticlePreset::Dust, false);
  target.dirtyEffect = &dust;
  eng::GameObject& clean = eng::GameObject::Create("CleanEffect", &go.transform());
  clean.transform().SetLocalPosition(Vec3(0.0f, 0.8f, 0.0f));
  auto& stars = AddParticlePreset(clean, eng::ParticlePreset::StarsPop, false);
  target.cleanEffect = &stars;
  return {&go, &target, &body.transform()};
}

// Each collider is an object of its own. OnSoapHits counts distinct objects, so the number of
// colliders on a target also sets how fast soap progress can rise.
void Sphere(eng::Transform& body, const Vec3& at, float r) {
  eng::GameObject& go = eng::GameObject::Create("Collider", &body);
  go.transform().SetLocalPosition(at);
  go.tag = "Target";
  go.AddComponent<eng::SphereCollider>().SetRadius(r);
}

void Box(eng::Transform& body, const Vec3& at, const Vec3& size) {
  eng::GameObject& go = eng::GameObject::Create("Collider", &body);
  go.transform().SetLocalPosition(at);
  go.tag = "Target";
  go.AddComponent<eng::BoxCollider>().SetSize(size);
}

// A blotch of mud on the surface at `at`, flattened along `normal`.
void Dirt(WashingTarget& t, eng::Transform& body, const Vec3& at, const Vec3& normal, float r) {
  auto m = eng::Material::Create(eng::Shaders::LIT);
  m->renderQueue = eng::RenderQueue::TRANSPARENT;
  m->SetColor(DIRT);
  // Matches the full alpha a new WashingTarget starts with; WashDirt lowers this value and the
  // colour's alpha together.
  m->SetFloat("_TopAlpha", 1.0f);
  eng::MeshRenderer& blot = AddPart(body, "Dirt", Shapes::Sphere(r, 12, 8), m, {at});
  // Turns the sphere's up axis onto the normal, so that the scale below flattens it against the
  // surface: radius 0.09 becomes about 0.0225 deep. The rotation is set in world space, so build
  // the target before it is placed under a turned parent.
  blot.transform().SetRotation(eng::FromToRotation(eng::VEC3_UP, glm::normalize(normal)));
  blot.transform().SetLocalScale(Vec3(1.0f, 0.25f, 1.0f));
  // WashDirt reaches only the renderers in this list; a blotch left out would never fade.
  t.dirtyParts.emplace_back(&blot);
}
}  // namespace

// The dog lies along x with its head at +x. Its torso capsule is tipped 90 degrees about z to get
// there.
eng::GameObject& BuildDog() {
  Built b = Root("Dog");
  eng::Transform& t = *b.body;
  AddPart(t, "Torso", Shapes::Capsule(0.2f, 0.75f, 16), DOG_FUR,
          {Vec3(0, 0.45f, 0), Vec3(0, 0, 90)});
  AddPart(t, "Head", Shapes::Sphere(0.17f, 16, 10), DOG_FUR, {Vec3(0.45f, 0.7f, 0)});
  AddPart(t, "Snout", Shapes::Sphere(0.08f, 12, 8), DOG_FUR,
          {Vec3(0.6f, 0.66f, 0), Vec3(0), Vec3(1.3f, 0.8f, 0.9f)});
  AddPart(t, "Nose", Shapes::Sphere(0.03f, 8, 6), Palette::PUPIL, {Vec3(0.7f, 0.68f, 0)});
  // The ears reuse the eyes' z at double width: 0.08 puts an ear at 0.16.
  for (float z : {-0.08f, 0.08f}) {
    AddPart(t, "Eye", Shapes::Sphere(0.025f, 8, 6), Palette::PUPIL, {Vec3(0.58f, 0.76f, z)});
    AddPart(t, "Ear", Shapes::Sphere(0.07f, 10, 6), DOG_DARK,
            {Vec3(0.4f, 0.8f, z * 2.0f), Vec3(0), Vec3(0.6f, 1.4f, 0.4f)});
  }
  for (float x : {-0.25f, 0.25f})
    for (float z : {-0.11f, 0.11f})
      AddPart(t, "Leg", Shapes::Capsule(0.06f, 0.32f, 10), DOG_FUR, {Vec3(x, 0.16f, z)});
  AddPart(t, "Tail", Shapes::Capsule(0.035f, 0.25f, 8), DOG_DARK,
          {Vec3(-0.5f, 0.6f, 0), Vec3(0, 0, -50)});
  // Three spheres 0.25 apart with radius 0.2 overlap, so soap finds no gap along the torso from x
  // = -0.45 to 0.45. The head has its own below, and a frame that hits all four adds 4 x 0.008 =
  // 0.032.
  for (float x : {-0.25f, 0.0f, 0.25f}) Sphere(t, Vec3(x, 0.45f, 0), 0.2f);
  Sphere(t, Vec3(0.45f, 0.7f, 0), 0.17f);
  // The points sit on or just inside the skin: the first, at y = 0.64, is just under the torso's
  // top at 0.45 + 0.2 = 0.65.
  for (const auto& [at, n] : {std::pair{Vec3(0.0f, 0.64f, 0.0f), Vec3(0, 1, 0)},
                              {Vec3(-0.2f, 0.5f, -0.17f), Vec3(0, 0.3f, -1)},
                              {Vec3(0.15f, 0.42f, -0.19f), Vec3(0, 0, -1)},
                              {Vec3(0.1f, 0.5f, 0.18f), Vec3(0, 0.3f, 1)},
                              {Vec3(0.48f, 0.8f, -0.1f), Vec3(0.3f, 0.6f, -1)},
                              {Vec3(-0.3f, 0.6f, 0.05f), Vec3(0, 1, 0.2f)}})
    Dirt(*b.target, t, at, n, 0.09f);
  return *b.root;
}

eng::GameObject& BuildCar() {
  Built b = Root("Car");
  eng::Transform& t = *b.body;
  eng::GameObject& car = CarProp::Build(&t, Palette::CLOTH_RED);
  // Only the car model is scaled. The colliders hang on the unscaled body, so the car's own
  // measures are multiplied by S for them.
  constexpr float S = 0.3f;
  car.transform().SetLocalScale(Vec3(S));
  Box(t, Vec3(0, 0.2f, 0), Vec3(CarProp::CAR_LENGTH * S, 0.3f, CarProp::CAR_WIDTH * S));
  // The cabin box spans y 0.34 to 0.50 and the lower one 0.05 to 0.35, so they meet without a gap.
  Box(t, Vec3(-0.05f, 0.42f, 0), Vec3(0.7f, 0.16f, CarProp::CAR_WIDTH * S * 0.9f));
  for (const auto& [at, n] : {std::pair{Vec3(0.3f, 0.3f, -0.29f), Vec3(0, 0, -1)},
                              {Vec3(-0.35f, 0.2f, -0.29f), Vec3(0, 0, -1)},
                              {Vec3(0.0f, 0.35f, 0.29f), Vec3(0, 0, 1)},
                              {Vec3(-0.4f, 0.35f, 0.29f), Vec3(0, 0, 1)},
                              {Vec3(0.45f, 0.33f, 0.0f), Vec3(0, 1, 0)},
                              {Vec3(-0.1f, 0.5f, 0.1f), Vec3(0, 1, 0)}})
    Dirt(*b.target, t, at, n, 0.1f);
  return *b.root;
}

eng::GameObject& BuildPerson() {
  Built b = Root("Person");
  eng::Transform& t = *b.body;
  CharacterLook look{.skin = Palette::SKIN_LIGHT,
                     .hair = Palette::HAIR_AUBURN,
                     .shirt = Palette::CLOTH_YELLOW,
                     .pants = Palette::CLOTH_DENIM};
  Character ch = CharacterBuilder(look).Controller(nullptr).Build("Character", &t);
  ch.root->transform().SetLocalScale(Vec3(0.55f));
  ch.root->transform().SetLocalEulerAngles(Vec3(0.0f, 180.0f, 0.0f));
  // The box covers y 0 to 0.72 and the head sphere 0.71 to 0.97. The box is 0.08 deep to each
  // side, so blotches at z = 0.085 lie just outside it.
  Box(t, Vec3(0, 0.36f, 0), Vec3(0.26f, 0.72f, 0.16f));
  Sphere(t, Vec3(0, 0.84f, 0), 0.13f);
  for (const auto& [at, n] : {std::pair{Vec3(0.04f, 0.56f, -0.085f), Vec3(0, 0, -1)},
                              {Vec3(-0.06f, 0.32f, -0.085f), Vec3(0, 0, -1)},
                              {Vec3(0.05f, 0.88f, -0.11f), Vec3(0, 0.3f, -1)},
                              {Vec3(0.0f, 0.5f, 0.085f), Vec3(0, 0, 1)},
                              {Vec3(0.08f, 0.2f, 0.085f), Vec3(0, 0, 1)}})
    Dirt(*b.target, t, at, n, 0.06f);
  return *b.root;
}

// Registers on the first call and only loads after that, so both hoses and the target registration
// can call it in any order.
eng::Template SoapBubbleTemplate() {
  const std::string path = "Washing/SoapBubble";
  if (!eng::Resources::Has(path))
    eng::Resources::Register(path, []() -> eng::GameObject& {
      eng::GameObject& go = eng::GameObject::Create("SoapBubble");
      go.tag = "Bubble";
      // The soap hose's query masks this layer out, while the water hose's keeps it.
      go.layer = GameLayers::Layer(GameLayers::FOAM);
      auto m = eng::Material::Create(eng::Shaders::LIT);
      m->renderQueue = eng::RenderQueue::TRANSPARENT;
      m->SetColor(FOAM);
      AddPart(go.transform(), "Foam", Shapes::Sphere(0.6f, 10, 7), m);
      // Same radius as the mesh, so water hits what is seen. At the manager's scale of 0.1 a
      // bubble is 0.06 in radius.
      go.AddComponent<eng::SphereCollider>().SetRadius(0.6f);
      go.AddComponent<SoapBubble>();
      return go;
    });
  return eng::Resources::Load(path);
}

void RegisterWashingTargets() {
  // Paired with TARGET_NAMES by index, so the order must match. A name added there needs a builder
  // here at the same place, or the loop reads past this array.
  eng::GameObject& (*builders[])() = {&BuildDog, &BuildCar, &BuildPerson};
  for (size_t i = 0; i < TARGET_NAMES.size(); ++i)
    if (!eng::Resources::Has(TargetPath(TARGET_NAMES[i])))
      eng::Resources::Register(TargetPath(TARGET_NAMES[i]), builders[i]);
  SoapBubbleTemplate();
}

}  // namespace mischief::washing
