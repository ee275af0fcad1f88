#include "game/minigames/exitfromroom/AnimalBuilder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/BlobShadow.h"
#include "game/content/AnimalModel.h"

namespace mischief::exitfromroom {

namespace {
using eng::Vec3;

constexpr float MODEL_SCALE = 1.35f;  // of the body the game moves: its collider
// The model is drawn larger than its collider so an animal reads at a glance on a phone (about
// 70 reference pixels across); what the game measures (the line's spacing) keeps to the body.
constexpr float DRAWN_SCALE = 2.0f;

}  // namespace

Animal& BuildAnimal(AnimalType type, eng::Transform* parent, const std::string& name) {
  eng::GameObject& root = eng::GameObject::Create(name, parent);
  const AnimalModel m = BuildAnimalModel(type, root.transform(), MODEL_SCALE * DRAWN_SCALE);
  auto& shadow = root.AddComponent<eng::BlobShadow>();
  shadow.size = m.footprint * (MODEL_SCALE * DRAWN_SCALE * 1.5f);
  auto& animal = root.AddComponent<Animal>();
  animal._type = type;
  animal._drawnScale = DRAWN_SCALE;
  animal._renderer = m.body;
  animal._animator = &root.AddComponent<eng::Animator>(AnimalController());
  auto& col = root.AddComponent<eng::BoxCollider>();
  col.SetSize(Vec3(m.footprint.x * MODEL_SCALE, 0.3f, m.footprint.y * MODEL_SCALE));
  col.SetCenter(Vec3(0, 0.15f, 0));
  col.SetFriction(0.0f);
  animal._collider = &col;
  auto& rb = root.AddComponent<eng::Rigidbody>();
  rb.SetUseGravity(false);
  rb.SetConstraints(eng::RigidbodyConstraints::FREEZE_POSITION_Y |
                    eng::RigidbodyConstraints::FREEZE_ROTATION);
  rb.SetDrag(0.0f);
  animal.rigidbody = &rb;
  return animal;
}

}  // namespace mischief::exitfromroom
