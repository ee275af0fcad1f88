/*
 * Assembles a blocky character from primitive meshes hung on a tree of named joints and returns
 * handles to its parts. The builder's setters only store the look, the outfit changes and the
 * controller; Build reads them and makes a new tree on each call, from the root through hips,
 * legs, spine and arms to head, face and hair. Clothed pieces are created once per outfit with
 * only the first set showing, and Character::Wear later switches sets by index. Joints carry the
 * motion while their mesh children carry shape and colour, so posing a joint never disturbs a
 * part's own scale.
 */
#include "game/content/CharacterBuilder.h"

#include "engine/render/BlobShadow.h"

#include <array>
#include <cmath>

#include "engine/scene/World.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/ContentMaterials.h"
#include "game/content/FaceMesh.h"
#include "game/content/MeshPart.h"

namespace mischief {

using eng::Color;
using eng::Transform;
using eng::Vec3;
namespace S = CharacterSizes;

namespace {

// An empty transform with no mesh of its own. Clips pick joints by name, so a name changed here
// must change in the clips too.
Transform& Joint(const char* name, Transform& parent, const Vec3& localPos) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(localPos);
  return go.transform();
}

// Multipliers around an average of 1. They apply to thickness and sideways or depth offsets, never
// to bone lengths, so joint heights are equal for every build and the same clips fit all of them.
struct Widths {
  float body;   // across
  float depth;  // front to back
  float limb;   // thickness of arms and legs
};
Widths WidthsOf(BodyBuild b) {
  switch (b) {
    case BodyBuild::Slim:
      return {0.86f, 0.88f, 0.88f};
    case BodyBuild::Average:
      return {1.0f, 1.0f, 1.0f};
    case BodyBuild::Round:
      return {1.22f, 1.2f, 1.15f};
  }
  // Reached only by a value outside the enumerators, which then gets average widths.
  return {1, 1, 1};
}

// Works in two passes: the first switch lays the cap, the second adds what stands off it. Bob and
// Curly finish in the first; Spiky, Ponytail and Buns take its default cap and fringe, then get
// their extras in the second. Bald leaves before the group object is created.
void AddHair(Transform& head, float r, const CharacterLook& look) {
  if (look.hairStyle == HairStyle::Bald) return;
  const Color c = look.hair;
  eng::GameObject& group = eng::GameObject::Create("HairMesh", &head);
  Transform& h = group.transform();
  // The same 0.92 r lift as the skull's centre in Build, so the offsets below are measured from
  // the middle of the head.
  h.SetLocalPosition(Vec3(0, r * 0.92f, 0));
  // A cap cut at `cut` degrees of latitude and tipped back so the hairline sits high on the
  // forehead and low on the nape; the sides stay at `cut`, just over the ears.
  auto cap = [&](float radius, float cut, float tip) {
    AddPart(h, "Cap", Shapes::SphereCap(radius, cut, 20, 8), c, {Vec3(0), Vec3(-tip, 0, 0)});
  };
  switch (look.hairStyle) {
    case HairStyle::Bob:
      cap(r * 1.1f, -8.0f, 42.0f);
      AddPart(h, "Fringe", Shapes::Sphere(r * 0.5f, 12, 8), c,
              {Vec3(0.15f * r, 0.72f * r, 0.52f * r), Vec3(0, 0, -20), Vec3(1.5f, 0.5f, 0.8f)});
      break;
    case HairStyle::Curly: {
      cap(r * 1.06f, 5.0f, 30.0f);
      // Curls over the crown, sides and back; fixed spots so every build looks the same.
      constexpr std::array<Vec3, 11> SPOTS{
          Vec3(0, 1, 0.1f),          Vec3(0.5f, 0.85f, 0.3f),  Vec3(-0.5f, 0.85f, 0.3f),
          Vec3(0.8f, 0.5f, -0.1f),   Vec3(-0.8f, 0.5f, -0.1f), Vec3(0.4f, 0.7f, -0.6f),
          Vec3(-0.4f, 0.7f, -0.6f),  Vec3(0, 0.45f, -0.9f),    Vec3(0.75f, 0.1f, -0.5f),
          Vec3(-0.75f, 0.1f, -0.5f), Vec3(0, 0.9f, 0.5f)};
      // Spots are directions only: normalising drops their length, then each curl is centred at
      // 1.02 r. With a radius of 0.3 r it reaches from 0.72 r to 1.32 r, so it is rooted under the
      // 1.06 r cap.
      for (const Vec3& s : SPOTS)
        AddPart(h, "Curl", Shapes::Sphere(r * 0.3f, 10, 6), c, {glm::normalize(s) * r * 1.02f});
      break;
    }
    default:
      cap(r * 1.07f, 6.0f, 32.0f);
      AddPart(h, "Fringe", Shapes::Sphere(r * 0.45f, 12, 8), c,
              {Vec3(-0.2f * r, 0.78f * r, 0.45f * r), Vec3(0, 0, 25), Vec3(1.6f, 0.45f, 0.9f)});
      break;
  }
  switch (look.hairStyle) {
    case HairStyle::Spiky:
      for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) / 7.0f * 6.2832f;
        // Seven spikes in a ring, about 51 degrees apart, with -0.1 in z leaning the whole ring
        // backwards. For i = 0 the direction is (0.55, 1, -0.1) before normalising, about 29
        // degrees off vertical.
        const Vec3 dir =
            glm::normalize(Vec3(0.55f * std::cos(a), 1.0f, 0.55f * std::sin(a) - 0.1f));
        AddPart(h, "Spike", Shapes::Cone(r * 0.2f, r * 0.5f, 8), c,
                {dir * r * 1.0f, eng::ToEuler(eng::FromToRotation(eng::VEC3_UP, dir))});
      }
      break;
    case HairStyle::Ponytail:
      AddPart(h, "Tail", Shapes::Sphere(r * 0.4f, 12, 8), c,
              {Vec3(0, -0.05f * r, -1.15f * r), Vec3(20, 0, 0), Vec3(0.75f, 1.3f, 0.75f)});
      AddPart(h, "Tie", Shapes::Torus(r * 0.17f, r * 0.06f, 12, 6), Palette::CLOTH_PINK,
              {Vec3(0, 0.3f * r, -1.02f * r), Vec3(60, 0, 0)});
      break;
    case HairStyle::Buns:
      for (float side : {1.0f, -1.0f})
        AddPart(h, "Bun", Shapes::Sphere(r * 0.34f, 12, 8), c,
                {Vec3(side * 0.6f * r, 0.78f * r, -0.15f * r)});
      break;
    default:
      break;
  }
}

}  // namespace

// False when there is no face; otherwise the renderer's own answer.
bool Character::SetFace(std::string_view shape, float weight) const {
  return face && face->SetBlendShapeWeight(shape, weight);
}

// Index 0 is the look's own clothes and 1 onwards the builder's changes, in order. A character
// built without changes has no list, so even Wear(0) returns false and nothing is touched.
bool Character::Wear(size_t index) const {
  if (index >= outfits.size()) return false;
  for (size_t k = 0; k < outfits.size(); ++k)
    for (const auto& piece : outfits[k])
      if (piece) piece->SetActive(k == index);
  return true;
}

// A missing face, mesh or shape reads as 0, the same as a shape at rest.
float Character::FaceWeight(std::string_view shape) const {
  if (!face || !face->mesh) return 0.0f;
  const int i = face->mesh->BlendShapeIndex(shape);
  return i < 0 ? 0.0f : face->GetBlendShapeWeight(i);
}

// Starts on the shared controller; the constructor below delegates here so that it gets it as
// well.
CharacterBuilder::CharacterBuilder() : controller_(CharacterAnimations::Controller()) {}
CharacterBuilder::CharacterBuilder(const CharacterLook& look) : CharacterBuilder() {
  look_ = look;
}

CharacterBuilder& CharacterBuilder::Look(const CharacterLook& look) {
  look_ = look;
  return *this;
}
// Replaces the whole look, as Look does, so the later of the two calls wins.
CharacterBuilder& CharacterBuilder::RandomLook(uint32_t seed) {
  look_ = CharacterLook::Random(seed);
  return *this;
}
// Replaces any earlier list rather than adding to it.
CharacterBuilder& CharacterBuilder::Outfits(std::vector<Outfit> changes) {
  changes_ = std::move(changes);
  return *this;
}

CharacterBuilder& CharacterBuilder::Controller(
    std::shared_ptr<const eng::AnimatorController> controller) {
  // A null controller is accepted: Build then adds no Animator.
  controller_ = std::move(controller);
  return *this;
}

Character CharacterBuilder::Build(const std::string& name, Transform* parent) const {
  // Must stay first: the guard lives until Build returns, so it spans every object and component
  // added below.
  eng::World::DeferAwake defer(eng::World::Current());
  const CharacterLook& l = look_;
  const Widths w = WidthsOf(l.build);
  const bool child = l.age == AgeGroup::Child;
  // Multiplies with the root's child scale, so a child's final head radius is HEAD_RADIUS *
  // CHILD_HEAD * CHILD_SCALE.
  const float headR = S::HEAD_RADIUS * (child ? CharacterLook::CHILD_HEAD : 1.0f);

  Character ch;
  ch.look = l;
  // The look's own clothes, then any changes: each clothed piece is made once per outfit.
  std::vector<Outfit> wardrobe{Outfit::Of(l)};
  wardrobe.insert(wardrobe.end(), changes_.begin(), changes_.end());
  // Stays empty for a single outfit, which has nothing to switch; otherwise outfits[k] runs
  // parallel to wardrobe[k].
  if (wardrobe.size() > 1) ch.outfits.resize(wardrobe.size());
  // Makes one copy of a piece per outfit, sharing the mesh and differing in colour. `worn` leaves
  // the piece out of outfits that lack it, and copies for k > 0 start inactive so that only outfit
  // 0 shows.
  auto cloth = [&](Transform& parent, const char* name, const std::shared_ptr<eng::Mesh>& mesh,
                   auto colourOf, const PartPose& pose, bool (*worn)(const Outfit&) = nullptr) {
    for (size_t k = 0; k < wardrobe.size(); ++k) {
      if (worn && !worn(wardrobe[k])) continue;
      const Color c = colourOf(wardrobe[k]);
      eng::MeshRenderer& r = AddPart(parent, name, mesh, c, pose);
      if (ch.outfits.empty()) continue;
      ch.outfits[k].emplace_back(&r.gameObject());
      if (k > 0) r.gameObject().SetActive(false);
    }
  };
  auto shirtOf = [](const Outfit& o) { return o.shirt; };
  auto pantsOf = [](const Outfit& o) { return o.pants; };
  // Bare limbs are not separate parts: the same mesh is tinted with skin instead of cloth.
  auto sleeveOf = [&l](const Outfit& o) { return o.sleeveless ? l.skin : o.shirt; };
  auto forearmOf = [&l](const Outfit& o) { return o.longSleeves ? o.shirt : l.skin; };
  // The || binds before the ?:, so either shorts or a skirt bares the shin.
  auto shinOf = [&l](const Outfit& o) { return o.shorts || o.skirt ? l.skin : o.pants; };
  eng::GameObject& root = eng::GameObject::Create(name, parent);
  if (child) root.transform().SetLocalScale(Vec3(CharacterLook::CHILD_SCALE));
  ch.root = &root;

  // Sits at the root's origin so clips can shift the whole figure through it, leaving the root
  // free to place the character.
  Transform& body = Joint("Body", root.transform(), Vec3(0));
  Transform& hips = Joint("Hips", body, Vec3(0, S::HIP_HEIGHT, 0));
  ch.body = &body;
  ch.hips = &hips;
  cloth(hips, "HipsMesh", Shapes::Sphere(0.19f, 16, 10), pantsOf,
        {Vec3(0, 0.03f, 0), Vec3(0), Vec3(1.05f * w.body, 0.72f, 0.9f * w.depth)});
  // The predicate has to stay captureless, since `worn` is a plain function pointer.
  cloth(hips, "SkirtMesh", Shapes::Cone(0.34f, 0.6f, 18), pantsOf,
        {Vec3(0, -0.1f, 0), Vec3(0), Vec3(w.body, 1.0f, 0.85f * w.depth)},
        [](const Outfit& o) { return o.skirt; });

  Transform& butt = Joint("Butt", hips, Vec3(0, -0.03f, -0.14f * w.depth));
  ch.butt = &butt;
  for (float side : {1.0f, -1.0f})
    cloth(butt, "ButtMesh", Shapes::Sphere(0.1f, 12, 8), pantsOf,
          {Vec3(side * 0.075f * w.body, 0, 0), Vec3(0), Vec3(w.body, 1.0f, 0.9f)});

  // Each joint sits at the top of its segment, so turning it swings everything below. The capsule
  // is centred half a bone down and made longer than the bone, so neighbours overlap and no gap
  // opens when the knee bends.
  auto leg = [&](const char* legName, const char* shinName, const char* footName, float side) {
    Transform& u = Joint(legName, hips, Vec3(side * S::HIP_WIDTH * w.body, 0, 0));
    cloth(u, "ThighMesh", Shapes::Capsule(0.09f * w.limb, S::THIGH + 0.1f), pantsOf,
          {Vec3(0, -S::THIGH * 0.5f, 0)});
    Transform& k = Joint(shinName, u, Vec3(0, -S::THIGH, 0));
    cloth(k, "ShinMesh", Shapes::Capsule(0.075f * w.limb, S::SHIN + 0.08f), shinOf,
          {Vec3(0, -S::SHIN * 0.5f, 0)});
    Transform& f = Joint(footName, k, Vec3(0, -S::SHIN, 0));
    // Half the shoe's 0.11 height is 0.055, which puts the sole exactly ANKLE below the foot
    // joint. Shoes and hands use AddPart directly, so they are the same in every outfit.
    AddPart(f, "ShoeMesh", Shapes::RoundedBox(Vec3(0.15f, 0.11f, 0.27f), 0.05f), l.shoes,
            {Vec3(0, -S::ANKLE + 0.055f, 0.05f)});
    return CharacterLimb{&u, &k, &f};
  };
  ch.legL = leg("LegL", "ShinL", "FootL", -1.0f);
  ch.legR = leg("LegR", "ShinR", "FootR", 1.0f);

  // Arms and head hang from here and legs from the hips, so bending the spine leaves the legs in
  // place.
  Transform& spine = Joint("Spine", hips, Vec3(0, S::SPINE_UP, 0));
  ch.spine = &spine;
  cloth(spine, "TorsoMesh", Shapes::Capsule(0.22f, 0.58f, 18), shirtOf,
        {Vec3(0, 0.22f, 0), Vec3(0), Vec3(w.body, 1.0f, 0.8f * w.depth)});
  if (l.build == BodyBuild::Round)
    cloth(spine, "BellyMesh", Shapes::Sphere(0.21f, 16, 10), shirtOf,
          {Vec3(0, 0.1f, 0.06f), Vec3(0), Vec3(1.15f, 1.0f, 1.05f)});
  AddPart(spine, "NeckMesh", Shapes::Cylinder(0.075f, 0.14f, 12), l.skin, {Vec3(0, 0.49f, 0)});

  auto arm = [&](const char* armName, const char* foreName, const char* handName, float side) {
    Transform& u = Joint(armName, spine, Vec3(side * S::SHOULDER_OUT * w.body, S::SHOULDER_UP, 0));
    // Has to agree with CharacterClip::RestRotation, the pose clips hold on unkeyed joints. `side`
    // gives +6 for ArmR and -6 for ArmL, both outwards.
    u.SetLocalEulerAngles(Vec3(0, 0, 6.0f * side));  // rest: hanging just clear of the body
    cloth(u, "UpperArmMesh", Shapes::Capsule(0.075f * w.limb, S::UPPER_ARM + 0.11f), sleeveOf,
          {Vec3(0, -S::UPPER_ARM * 0.5f, 0)});
    Transform& e = Joint(foreName, u, Vec3(0, -S::UPPER_ARM, 0));
    cloth(e, "ForearmMesh", Shapes::Capsule(0.065f * w.limb, S::FOREARM + 0.07f), forearmOf,
          {Vec3(0, -S::FOREARM * 0.5f, 0)});
    Transform& hnd = Joint(handName, e, Vec3(0, -S::FOREARM, 0));
    AddPart(hnd, "HandMesh", Shapes::Sphere(0.08f, 12, 8), l.skin,
            {Vec3(0, -0.045f, 0), Vec3(0), Vec3(0.9f, 1.0f, 0.8f)});
    return CharacterLimb{&u, &e, &hnd};
  };
  ch.armL = arm("ArmL", "ForearmL", "HandL", -1.0f);
  ch.armR = arm("ArmR", "ForearmR", "HandR", 1.0f);

  Transform& head = Joint("Head", spine, Vec3(0, S::NECK_UP, 0));
  ch.head = &head;
  // Raised by slightly less than the radius, so the skull dips 0.08 headR below the head joint and
  // meets the neck.
  const Vec3 centre(0, headR * 0.92f, 0);
  AddPart(head, "HeadMesh", Shapes::Sphere(headR, 24, 16), l.skin, {centre});
  AddPart(head, "NoseMesh", Shapes::Sphere(headR * 0.16f, 10, 6), l.skin,
          {centre + Vec3(0, -0.14f * headR, 0.97f * headR), Vec3(0), Vec3(1.0f, 0.85f, 0.8f)});
  for (float side : {1.0f, -1.0f})
    AddPart(head, "EarMesh", Shapes::Sphere(headR * 0.24f, 10, 6), l.skin,
            {centre + Vec3(side * 0.97f * headR, 0.02f * headR, -0.05f * headR), Vec3(0),
             Vec3(0.5f, 1.0f, 0.8f)});
  // A bald look still has a hair colour, used here in a different shade.
  const FaceColours fc{l.skin,
                       Palette::Shade(l.hair, l.hairStyle == HairStyle::Bald ? 0.5f : 0.8f)};
  // Built with the skull's radius and centre so that it fits the head; its colours are in the
  // vertices, hence a material here instead of a colour.
  eng::MeshRenderer& face = AddPart(head, "Face", BuildFaceMesh(headR, fc),
                                    ContentMaterials::LitVertexColour(), {centre});
  face.castShadows = false;
  ch.face = &face;
  AddHair(head, headR, l);

  if (controller_) ch.animator = &root.AddComponent<eng::Animator>(controller_);
  // A soft shadow under the feet grounds the character wherever it stands (sized in world units:
  // a child's is smaller).
  auto& shadow = root.AddComponent<eng::BlobShadow>();
  // A round adult gets about 0.95 by 0.74. The root's scale does not reach this size, so the child
  // factor is applied by hand.
  shadow.size =
      eng::Vec2(0.78f * w.body, 0.62f * w.depth) * (child ? CharacterLook::CHILD_SCALE : 1.0f);
  return ch;
}

}  // namespace mischief
