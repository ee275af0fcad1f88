#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace mischief {

// The built animals' looks. No rule depends on the kind; it picks the look.
enum class AnimalKind {
  Cat = 0,
  CatB,
  Dog,
  Sheep,
  Cow,
  Pig,
  Rabbit,
  GoatA,
  AlpacaB,
  Chick,
  Chicken,
  Duck,
};
inline constexpr int ANIMAL_KIND_COUNT = 12;

// Handles to a built model; the "Model" object owns the parts.
struct AnimalModel {
  eng::Ref<eng::GameObject> model;
  eng::Ref<eng::MeshRenderer> body;
  eng::Vec2 footprint{0.0f};  // the body's width and length before `scale`
  float lookScale = 1.0f;     // the kind's own size (a chick is smaller)
};

// Builds a low-poly animal as a "Model" child of `parent`, scaled by `scale`: a rounded body
// with head, ears, legs and tail from procedural meshes, facing +z and standing on y = 0 (about
// 0.17 long at scale 1 before the kind's own size). No collider or body: the caller adds them.
AnimalModel BuildAnimalModel(AnimalKind kind, eng::Transform& parent, float scale);
// The models' controller, played by an Animator on `parent`: states Idle (default), Run, Jump,
// Dance and Miserable, with clip paths below it ("Model/Body", "Model/Legs/FL", ...).
std::shared_ptr<const eng::AnimatorController> AnimalController();

}  // namespace mischief
