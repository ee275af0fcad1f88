/*
 * Builds an animal from a table of looks: LookOf turns the type into colours and features, and
 * BuildAnimal turns those into a tree of small meshes. Everything visible except the shadow hangs
 * below a scaled "Model" child, while the collider and rigidbody sit on the unscaled root. The
 * node names are a contract with Controller, whose clips find the body, head, tail and hips by
 * path. Animal then gets references to the parts it drives.
 */
#include "game/minigames/exitfromroom/AnimalBuilder.h"

#include "engine/render/BlobShadow.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "game/content/ContentMaterials.h"
#include "game/content/Palette.h"

namespace mischief::exitfromroom {

namespace {
using eng::Color;
using eng::Vec3;

constexpr float LEG = 0.045f;         // leg length: the body's underside height
constexpr float MODEL_SCALE = 1.35f;  // of the body the game moves: its collider
// The model is drawn larger than its collider so an animal reads at a glance on a phone (about
// 70 reference pixels across); what the game measures (the line's spacing) keeps to the body.
constexpr float DRAWN_SCALE = 2.0f;

enum class Ears { Pointy, Floppy, Long, Small, None };
// What tells one animal from another. The four colours come first so that LookOf can fill them
// with a short brace list; the remaining fields then take the defaults given here.
struct Look {
  Color body, head, accent, legs;
  Ears ears = Ears::Pointy;
  bool bird = false;
  bool horns = false;
  bool fluffy = false;
  bool patches = false;
  bool snout = false;
  bool beak = false;
  bool comb = false;
  bool longNeck = false;
  float tail = 0.05f;
  float scale = 1.0f;
};

// In each case the colours must be assigned before the flags: the assignment replaces the whole
// Look, so a flag set earlier would fall back to its default.
Look LookOf(AnimalType t) {
  const Color white{0.97f, 0.96f, 0.93f, 1}, black{0.18f, 0.17f, 0.19f, 1},
      pink{1.0f, 0.66f, 0.70f, 1}, orange{1.0f, 0.55f, 0.16f, 1};
  Look l;
  switch (t) {
    case AnimalType::Cat:
      l = {orange, orange, {1.0f, 0.85f, 0.65f, 1}, orange};
      l.tail = 0.09f;
      break;
    case AnimalType::CatB:
      l = {{0.45f, 0.47f, 0.52f, 1}, {0.45f, 0.47f, 0.52f, 1}, white, {0.35f, 0.36f, 0.40f, 1}};
      l.tail = 0.09f;
      break;
    case AnimalType::Dog:
      l = {{0.80f, 0.56f, 0.32f, 1},
           {0.80f, 0.56f, 0.32f, 1},
           {0.45f, 0.28f, 0.16f, 1},
           {0.70f, 0.48f, 0.28f, 1}};
      l.ears = Ears::Floppy, l.snout = true, l.tail = 0.06f;
      break;
    case AnimalType::Sheep:
      l = {white, black, black, black};
      l.fluffy = true, l.ears = Ears::Small, l.tail = 0.02f;
      break;
    case AnimalType::Cow:
      l = {white, white, black, {0.3f, 0.3f, 0.3f, 1}};
      l.patches = true, l.horns = true, l.snout = true, l.ears = Ears::Small;
      break;
    case AnimalType::Pig:
      l = {pink, pink, {0.95f, 0.50f, 0.58f, 1}, pink};
      l.snout = true, l.ears = Ears::Small, l.tail = 0.03f;
      break;
    case AnimalType::Rabbit:
      l = {{0.92f, 0.90f, 0.88f, 1}, {0.92f, 0.90f, 0.88f, 1}, pink, {0.85f, 0.83f, 0.80f, 1}};
      l.ears = Ears::Long, l.tail = 0.02f;
      break;
    case AnimalType::GoatA:
      l = {{0.88f, 0.82f, 0.70f, 1},
           {0.88f, 0.82f, 0.70f, 1},
           {0.55f, 0.45f, 0.35f, 1},
           {0.55f, 0.45f, 0.35f, 1}};
      l.horns = true, l.ears = Ears::Small;
      break;
    case AnimalType::AlpacaB:
      l = {{0.96f, 0.90f, 0.78f, 1},
           {0.96f, 0.90f, 0.78f, 1},
           {0.70f, 0.55f, 0.40f, 1},
           {0.90f, 0.84f, 0.72f, 1}};
      l.fluffy = true, l.longNeck = true, l.ears = Ears::Pointy, l.tail = 0.02f;
      break;
    case AnimalType::Chick:
      l = {{1.0f, 0.88f, 0.30f, 1}, {1.0f, 0.88f, 0.30f, 1}, orange, orange};
      l.bird = true, l.beak = true, l.ears = Ears::None, l.scale = 0.85f;
      break;
    case AnimalType::Chicken:
      l = {white, white, {0.90f, 0.20f, 0.20f, 1}, orange};
      l.bird = true, l.beak = true, l.comb = true, l.ears = Ears::None;
      break;
    case AnimalType::Duck:
      l = {white, {0.25f, 0.60f, 0.35f, 1}, orange, orange};
      l.bird = true, l.beak = true, l.ears = Ears::None;
      break;
  }
  return l;
}

// Position and rotation are local to the parent, so a part moves with whatever it hangs from. The
// name matters wherever a clip path refers to it.
eng::GameObject& Part(const std::string& name, eng::Transform& parent,
                      std::shared_ptr<eng::Mesh> mesh, const Color& c, Vec3 at,
                      Vec3 euler = Vec3(0)) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(at);
  go.transform().SetLocalEulerAngles(euler);
  auto& r = go.AddComponent<eng::MeshRenderer>(std::move(mesh), ContentMaterials::Lit(c));
  r.castShadows = true;
  return go;
}

// Clip paths are below the animal's root: "Model/Body", "Model/Legs/FL" ...
std::shared_ptr<const eng::AnimatorController> Controller() {
  static std::shared_ptr<const eng::AnimatorController> shared = [] {
    auto c = std::make_shared<eng::AnimatorController>();
    using K = eng::Key<Vec3>;
    // In the looping clips the last key repeats the first, so the motion has no jump where it
    // starts again.
    auto idle = std::make_shared<eng::AnimationClip>("Idle", 1.6f, true);
    idle->Position("Model/Body") = {K{0, Vec3(0, 0, 0)}, K{0.8f, Vec3(0, 0.006f, 0)},
                                    K{1.6f, Vec3(0, 0, 0)}};
    idle->EulerRotation("Model/Body/Head") = {K{0, Vec3(0)}, K{0.8f, Vec3(0, 12, 0)},
                                              K{1.6f, Vec3(0)}};

    auto run = std::make_shared<eng::AnimationClip>("Run", 0.36f, true);
    run->Position("Model/Body") = {K{0, Vec3(0)}, K{0.09f, Vec3(0, 0.012f, 0)}, K{0.18f, Vec3(0)},
                                   K{0.27f, Vec3(0, 0.012f, 0)}, K{0.36f, Vec3(0)}};
    const float s = 40.0f;
    // Diagonal legs share a phase, as in a trot: FL and BR start at +40 degrees while FR and BL
    // start at -40, and they swap at 0.18 s, half the clip. The body's two rises, at 0.09 s and
    // 0.27 s, fall between these extremes.
    for (auto [leg, phase] : {std::pair{"FL", 1.0f}, {"BR", 1.0f}, {"FR", -1.0f}, {"BL", -1.0f}})
      run->EulerRotation(std::string("Model/Legs/") + leg) = {K{0, Vec3(s * phase, 0, 0)},
                                                              K{0.18f, Vec3(-s * phase, 0, 0)},
                                                              K{0.36f, Vec3(s * phase, 0, 0)}};
    run->EulerRotation("Model/Body/Tail") = {K{0, Vec3(0, -20, 0)}, K{0.18f, Vec3(0, 20, 0)},
                                             K{0.36f, Vec3(0, -20, 0)}};

    // Does not loop. Animal::Jump reads this length to time its end report, so a longer clip also
    // delays that report.
    auto jump = std::make_shared<eng::AnimationClip>("Jump", 0.5f, false);
    // Moves the whole model, so the legs leave the ground with the body; the root with its
    // collider stays where it is.
    jump->Position("Model") = {K{0, Vec3(0)}, K{0.25f, Vec3(0, 0.12f, 0)}, K{0.5f, Vec3(0)}};

    auto dance = std::make_shared<eng::AnimationClip>("Dance", 0.6f, true);
    dance->Position("Model") = {K{0, Vec3(0)}, K{0.15f, Vec3(0, 0.06f, 0)}, K{0.3f, Vec3(0)},
                                K{0.45f, Vec3(0, 0.06f, 0)}, K{0.6f, Vec3(0)}};
    dance->EulerRotation("Model") = {K{0, Vec3(0, -15, 0)}, K{0.3f, Vec3(0, 15, 0)},
                                     K{0.6f, Vec3(0, -15, 0)}};
    dance->EulerRotation("Model/Body/Head") = {K{0, Vec3(-15, 0, 10)}, K{0.3f, Vec3(-15, 0, -10)},
                                               K{0.6f, Vec3(-15, 0, 10)}};

    // The body hangs slightly low and the head stays bent by 30 degrees while it turns 10 degrees
    // to each side. The tail's two equal keys hold it still.
    auto sad = std::make_shared<eng::AnimationClip>("Miserable", 1.2f, true);
    sad->Position("Model/Body") = {K{0, Vec3(0, -0.01f, 0)}, K{0.6f, Vec3(0, -0.016f, 0)},
                                   K{1.2f, Vec3(0, -0.01f, 0)}};
    sad->EulerRotation("Model/Body/Head") = {K{0, Vec3(30, -10, 0)}, K{0.6f, Vec3(30, 10, 0)},
                                             K{1.2f, Vec3(30, -10, 0)}};
    sad->EulerRotation("Model/Body/Tail") = {K{0, Vec3(60, 0, 0)}, K{1.2f, Vec3(60, 0, 0)}};

    // Animal plays these states by name, so a state renamed here has to be renamed there as well.
    c->AddState("Idle", idle);
    c->AddState("Run", run);
    c->AddState("Jump", jump);
    c->AddState("Dance", dance);
    c->AddState("Miserable", sad);
    c->defaultState = "Idle";
    return c;
  }();
  return shared;
}
}  // namespace

// The order of the parts follows the hierarchy: the body hangs from the model, the head and tail
// from the body, the face from the head. The legs hang from the model instead, so the body can bob
// without lifting the feet.
Animal& BuildAnimal(AnimalType type, eng::Transform* parent, const std::string& name) {
  namespace P = eng::Primitives;
  const Look l = LookOf(type);
  eng::GameObject& root = eng::GameObject::Create(name, parent);
  eng::GameObject& model = eng::GameObject::Create("Model", &root.transform());
  // Only the model is enlarged: 1 * 1.35 * 2 = 2.7 for most animals and 0.85 * 1.35 * 2 = 2.295
  // for the chick. The sizes of the parts below are therefore in units before this scale.
  model.transform().SetLocalScale(Vec3(l.scale * MODEL_SCALE * DRAWN_SCALE));
  eng::Transform& m = model.transform();

  const float bodyH = l.bird ? 0.09f : 0.075f;
  const float bodyW = l.bird ? 0.09f : 0.10f;
  const float bodyD = 0.14f;
  // The body's centre, placed so that its underside meets the top of the legs: 0.045 + 0.075 / 2 =
  // 0.0825, or 0.09 for a bird.
  const float bodyY = LEG + bodyH * 0.5f;
  eng::GameObject& body = Part("Body", m, P::RoundedBox(Vec3(bodyW, bodyH, bodyD), 0.03f, 2),
                               l.body, Vec3(0, bodyY, 0));
  eng::Transform& b = body.transform();
  // Two tufts in each of three rows: i % 2 picks the side, and the whole-number i / 2 picks the
  // row at z = -0.045, -0.015 or 0.015.
  if (l.fluffy)
    for (int i = 0; i < 6; ++i)
      Part("Fluff", b, P::Sphere(0.032f, 8, 5), l.body,
           Vec3((i % 2 ? 0.025f : -0.025f), bodyH * 0.45f, -0.045f + 0.03f * (i / 2)));
  if (l.patches) {
    Part("Patch", b, P::Box(Vec3(0.05f, 0.01f, 0.05f)), l.accent,
         Vec3(0.02f, bodyH * 0.5f, -0.02f));
    Part("Patch", b, P::Box(Vec3(0.035f, 0.01f, 0.04f)), l.accent,
         Vec3(-0.03f, bodyH * 0.5f, 0.035f));
  }

  // Head (on the body, so it bobs with it).
  const float headR = l.bird ? 0.04f : 0.045f;
  // Relative to the body's centre. A height of 0.075 puts the head 0.041 up, or 0.0825 up with a
  // long neck, and z = 0.065 sets it just inside the front face.
  const Vec3 headAt(0, bodyH * (l.longNeck ? 1.1f : 0.55f), bodyD * 0.5f - 0.005f);
  eng::GameObject& head = Part("Head", b, P::Sphere(headR, 12, 8), l.head, headAt);
  eng::Transform& h = head.transform();
  // The neck hangs from the body and not from the head, so it stays upright when a clip turns the
  // head.
  if (l.longNeck)
    Part("Neck", b, P::Cylinder(0.022f, bodyH * 0.9f, 8), l.body,
         Vec3(0, bodyH * 0.6f, bodyD * 0.5f - 0.01f));
  // One pass for each side; multiplying x and the tilt about z by side mirrors the parts, while
  // heights, depths and the tilt about x stay equal.
  for (float side : {-1.0f, 1.0f}) {
    Part("Eye", h, P::Sphere(0.009f, 6, 4), Palette::PUPIL,
         Vec3(side * headR * 0.5f, headR * 0.3f, headR * 0.8f));
    switch (l.ears) {
      case Ears::Pointy:
        Part("Ear", h, P::Cone(0.016f, 0.035f, 4), l.head,
             Vec3(side * headR * 0.6f, headR * 0.8f, 0), Vec3(0, 0, -side * 15));
        break;
      case Ears::Floppy:
        Part("Ear", h, P::Box(Vec3(0.014f, 0.045f, 0.025f)), l.accent,
             Vec3(side * headR * 1.0f, headR * 0.1f, -0.005f), Vec3(0, 0, side * 20));
        break;
      case Ears::Long:
        Part("Ear", h, P::Capsule(0.012f, 0.075f, 6, 2), l.head,
             Vec3(side * headR * 0.4f, headR + 0.03f, -0.01f), Vec3(-15, 0, -side * 10));
        break;
      case Ears::Small:
        Part("Ear", h, P::Sphere(0.014f, 6, 4), l.accent,
             Vec3(side * headR * 0.85f, headR * 0.6f, -0.005f));
        break;
      // Skips only the ears; the eyes are already made, so an earless bird still has them.
      case Ears::None:
        break;
    }
    if (l.horns)
      Part("Horn", h, P::Cone(0.008f, 0.03f, 5), Palette::CERAMIC,
           Vec3(side * headR * 0.35f, headR * 0.95f, 0), Vec3(-10, 0, -side * 10));
  }
  if (l.snout)
    Part("Snout", h, P::RoundedBox(Vec3(0.045f, 0.03f, 0.025f), 0.01f, 1), l.accent,
         Vec3(0, -headR * 0.25f, headR * 0.85f));
  if (l.beak)
    Part("Beak", h, P::Cone(0.014f, 0.03f, 4), l.accent, Vec3(0, -headR * 0.05f, headR * 0.95f),
         Vec3(90, 0, 0));
  if (l.comb)
    Part("Comb", h, P::Box(Vec3(0.01f, 0.022f, 0.035f)), l.accent, Vec3(0, headR * 1.05f, 0));
  if (l.tail > 0.0f && !l.bird) {
    // An empty pivot at the rear of the body. Clips rotate this node, so the tail swings from its
    // base, and the mesh below it keeps its own -50 degree tilt.
    eng::GameObject& tail = eng::GameObject::Create("Tail", &b);
    tail.transform().SetLocalPosition(Vec3(0, bodyH * 0.3f, -bodyD * 0.5f));
    Part("TailMesh", tail.transform(), P::Capsule(0.01f, l.tail, 6, 2),
         l.accent.a > 0 ? l.body : l.body, Vec3(0, l.tail * 0.35f, -l.tail * 0.3f),
         Vec3(-50, 0, 0));
  }
  if (l.bird)
    Part("Tail", b, P::Cone(0.025f, 0.04f, 4), l.body, Vec3(0, bodyH * 0.3f, -bodyD * 0.5f),
         Vec3(-110, 0, 0));

  // Legs hang from their hips so a rotation swings them.
  eng::GameObject& legs = eng::GameObject::Create("Legs", &m);
  const float legX = bodyW * 0.3f, legZ = bodyD * 0.3f;
  // Each hip is at leg height and its box is centred half a leg lower, so the leg reaches from
  // 0.045 down to 0. The first letter tells front from back, which the bird test below relies on.
  const std::pair<const char*, Vec3> hips[] = {{"FL", Vec3(-legX, LEG, legZ)},
                                               {"FR", Vec3(legX, LEG, legZ)},
                                               {"BL", Vec3(-legX, LEG, -legZ)},
                                               {"BR", Vec3(legX, LEG, -legZ)}};
  for (auto& [n, at] : hips) {
    // A bird keeps only the front pair, moved to z = 0 so that it stands under the middle of the
    // body.
    if (l.bird && (n[0] == 'B')) continue;
    eng::GameObject& hip = eng::GameObject::Create(n, &legs.transform());
    hip.transform().SetLocalPosition(l.bird ? Vec3(at.x, at.y, 0) : at);
    Part("Leg", hip.transform(), P::Box(Vec3(0.018f, LEG, 0.018f)), l.legs,
         Vec3(0, -LEG * 0.5f, 0));
  }

  auto& shadow = root.AddComponent<eng::BlobShadow>();
  // The root is unscaled, so the model's scale is applied here by hand, with half as much again
  // for the soft edge to show. At scale 1 this is 0.10 * 4.05 = 0.405 by 0.14 * 4.05 = 0.567.
  shadow.size = eng::Vec2(bodyW, bodyD) * (l.scale * MODEL_SCALE * DRAWN_SCALE * 1.5f);
  auto& animal = root.AddComponent<Animal>();
  animal._type = type;
  // Must match the factor used in the model's scale, because Animal::Start divides it out of the
  // measured size.
  animal._drawnScale = DRAWN_SCALE;
  // The body's mesh alone, so the head and tail do not count towards the animal's size.
  animal._renderer = body.GetComponent<eng::MeshRenderer>();
  animal._animator = &root.AddComponent<eng::Animator>(Controller());
  auto& col = root.AddComponent<eng::BoxCollider>();
  // Leaves DRAWN_SCALE out, so at scale 1 the box is 0.135 wide and 0.189 deep, half the drawn
  // body. A height of 0.3 with its centre at 0.15 rests it on y = 0.
  col.SetSize(Vec3(bodyW * l.scale * MODEL_SCALE, 0.3f, bodyD * l.scale * MODEL_SCALE));
  col.SetCenter(Vec3(0, 0.15f, 0));
  col.SetFriction(0.0f);
  animal._collider = &col;
  auto& rb = root.AddComponent<eng::Rigidbody>();
  // Without gravity and with y frozen the body keeps its height, and with rotation frozen a
  // contact cannot turn or topple it. Zero drag and friction leave its speed to the code that sets
  // it.
  rb.SetUseGravity(false);
  rb.SetConstraints(eng::RigidbodyConstraints::FREEZE_POSITION_Y |
                    eng::RigidbodyConstraints::FREEZE_ROTATION);
  rb.SetDrag(0.0f);
  animal.rigidbody = &rb;
  return animal;
}

}  // namespace mischief::exitfromroom
