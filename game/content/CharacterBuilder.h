#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/content/CharacterJoints.h"
#include "game/content/CharacterLook.h"

namespace mischief {

// A limb's three joints: arm (Arm, Forearm, Hand) or leg (Leg, Shin, Foot).
struct CharacterLimb {
  eng::Ref<eng::Transform> upper, lower, end;
};

// Handles to a built character; the root owns everything (destroy the root to remove it).
struct Character {
  eng::Ref<eng::GameObject> root;
  eng::Ref<eng::Transform> body, hips, spine, head, butt;
  CharacterLimb armL, armR, legL, legR;
  eng::Ref<eng::MeshRenderer> face;  // blend shapes: FaceShapes::NAMES
  eng::Ref<eng::Animator> animator;  // null when built without a controller
  CharacterLook look;
  // With changes of clothes (CharacterBuilder::Outfits): the clothed pieces of each outfit, the
  // look's own first; only one outfit shows at a time. Empty otherwise.
  std::vector<std::vector<eng::Ref<eng::GameObject>>> outfits;

  // Shows outfit `index` alone; false (nothing changed) for one the character lacks.
  bool Wear(size_t index) const;

  // Sets a face blend shape (0..100) by name; false for an unknown shape or a dead character.
  bool SetFace(std::string_view shape, float weight) const;
  float FaceWeight(std::string_view shape) const;
};

// Builds a stylised round cartoon person from procedural meshes: the joints of CharacterJoints
// with a body, a head with an expressive face, hair, arms, legs and shoes hung on them, and an
// Animator on the root playing the shared character controller (CharacterAnimations). The
// root stands at the feet and faces +z. A child's root is scaled by CharacterLook::CHILD_SCALE:
// move and turn the root, or put it under a transform of your own, rather than rescaling it.
class CharacterBuilder {
 public:
  CharacterBuilder();
  explicit CharacterBuilder(const CharacterLook& look);

  CharacterBuilder& Look(const CharacterLook& look);
  CharacterBuilder& RandomLook(uint32_t seed);
  // The controller the animator plays; null builds no animator (a statue, a face-only prop).
  CharacterBuilder& Controller(std::shared_ptr<const eng::AnimatorController> controller);
  // Changes of clothes after the look's own (a shirt taken off, down to underwear): every
  // clothed piece is built once per outfit, under the same joints, and only the look's own
  // shows (Character::Wear switches).
  CharacterBuilder& Outfits(std::vector<Outfit> changes);

  const CharacterLook& look() const { return look_; }

  // Builds in the current world, at the root or under a parent (local pose zero). Awake of the
  // parts runs once the whole character is built.
  Character Build(const std::string& name = "Character", eng::Transform* parent = nullptr) const;

 private:
  CharacterLook look_;
  std::shared_ptr<const eng::AnimatorController> controller_;
  std::vector<Outfit> changes_;
};

}  // namespace mischief
